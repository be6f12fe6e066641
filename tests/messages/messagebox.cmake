# messagebox
