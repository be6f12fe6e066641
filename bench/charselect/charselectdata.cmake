# charselectdata
