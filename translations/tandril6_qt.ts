<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>FontHelpers</name>
    <message>
        <source>%1</source>
        <comment>@item Font name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <comment>@item Font name [foundry]</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Contextual Help</source>
        <comment>@action:button accessible name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the visibility of the password</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Password</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Password</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find the &quot;uxeditfiletype&quot; executable in PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the &quot;uxeditfiletype&quot; executable, please check your installation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxActionSelector</name>
    <message>
        <source>&amp;Available:</source>
        <comment>@label:listbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selected:</source>
        <comment>@label:listbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxAnimatedButton</name>
    <message>
        <source>Activity</source>
        <comment>@info:accessible name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxAssistantDialog</name>
    <message>
        <source>&amp;Back</source>
        <comment>@action:button go back</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back one step</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <comment>@action:button Opposite to Back</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxBusyIndicatorWidget</name>
    <message>
        <source>Busy</source>
        <comment>@info:accessible name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxCapacityBar</name>
    <message>
        <source>%1%</source>
        <comment>@info:accessible fill level in percent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxCharSelect</name>
    <message>
        <source>Enter a search term or character…</source>
        <comment>@info:placeholder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a search term or character here</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <comment>@action</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous in History</source>
        <comment>@action:button Goes to previous character</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to previous character in history</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next in History</source>
        <comment>@action:button Goes to next character</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to next character in history</source>
        <comment>info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>@action go back</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>@action go forward</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a category</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a block to be displayed</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set font</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set font size</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations and Cross References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias names:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See also:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalents:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approximate equivalents:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decomposition:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definition in English: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandarin Pronunciation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cantonese Pronunciation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese On Pronunciation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese Kun Pronunciation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tang Pronunciation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean Pronunciation: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CJK Ideograph Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Character Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Various Useful Representations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C octal escaped UTF-8: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML decimal entity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search characters</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode block</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character details</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxCharSelectData</name>
    <message>
        <source>Mark, Non-Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark, Spacing Combining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark, Enclosing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number, Decimal Digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number, Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number, Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator, Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator, Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator, Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other, Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other, Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other, Surrogate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other, Private Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other, Not Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter, Uppercase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter, Lowercase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter, Titlecase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter, Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter, Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation, Connector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation, Dash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation, Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation, Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation, Initial Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation, Final Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation, Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol, Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol, Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol, Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol, Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <comment>UxCharSelect section name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <comment>UxCharselect unicode section name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;noncharacter&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Non Private Use High Surrogate&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Private Use High Surrogate&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Low Surrogate&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Private Use&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;not assigned&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combining Diacritics</source>
        <comment>UxCharSelect section name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-printable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxCharSelectItemModel</name>
    <message>
        <source>Unicode code point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In decimal</source>
        <comment>Character</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxColorButton</name>
    <message>
        <source>No color</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxColorCombo</name>
    <message>
        <source>Custom…</source>
        <comment>@item:inlistbox Custom color</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxDateComboBox</name>
    <message>
        <source>The date you entered is invalid</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date cannot be earlier than %1</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date cannot be later than %1</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxDatePicker</name>
    <message>
        <source>Month</source>
        <comment>@label:table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous year</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a month</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a year</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next year</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a week</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the current day</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxDatePickerPopup</name>
    <message>
        <source>No Date</source>
        <comment>@option do not specify a date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Year</source>
        <comment>@option next year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Month</source>
        <comment>@option next month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Week</source>
        <comment>@option next week</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <comment>@option tomorrow</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <comment>@option today</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <comment>@option yesterday</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Week</source>
        <comment>@option last week</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Month</source>
        <comment>@option last month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Year</source>
        <comment>@option last year</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxDateTimeEdit</name>
    <message>
        <source>UTC</source>
        <comment>@item:inlistbox UTC time zone</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating</source>
        <comment>@item:inlistbox No specific time zone</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date and time you entered is invalid</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <comment>@label:listbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>@label:listbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>@label:listbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <comment>@label:listbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered date and time is before the minimum allowed date and time.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered date and time is after the maximum allowed date and time.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxEditListWidget</name>
    <message>
        <source>Entries</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New entry</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxFontChooser</name>
    <message>
        <source>Font chooser</source>
        <comment>@info accessible name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested Font</source>
        <comment>@title:group</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>@item font</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <comment>@item font</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oblique</source>
        <comment>@item font</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>@item font</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold Condensed Oblique</source>
        <comment>@item font</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <comment>@item Font style</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxFontChooserDialog</name>
    <message>
        <source>Select Font</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxFontChooserWidget</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This sample text illustrates the current settings. You may edit it to test special characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only monospaced fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quick Brown Fox Jumps Over The Lazy Dog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxFontRequester</name>
    <message>
        <source>Font</source>
        <comment>@info accessible name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose font…</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the selected font</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a preview of the selected font. You can change it by clicking the &quot;Choose Font...&quot; button.</source>
        <comment>@info:whatsthis</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the &quot;%1&quot; font</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a preview of the &quot;%1&quot; font. You can change it by clicking the &quot;Choose Font...&quot; button.</source>
        <comment>@info:whatsthis</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxLed</name>
    <message>
        <source>LED on</source>
        <comment>Accessible name of a Led whose state is on</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED off</source>
        <comment>Accessible name of a Led whose state is off</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxMessageBox</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxMessageDialog</name>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxMessageWidget</name>
    <message>
        <source>&amp;Close</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close message</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <comment>@info:accessible message type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <comment>@info:accessible message type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>@info:accessible message type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <comment>@info:accessible message type</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxMimeTypeChooser</name>
    <message>
        <source>File types</source>
        <comment>@info:accessible name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for file type or filename pattern…</source>
        <comment>@info:placeholder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIME Type</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <comment>@title:column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch the MIME type editor</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxNewPasswordDialog</name>
    <message>
        <source>Password is empty.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Password must be at least %n character(s) long.</source>
        <comment>@info</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords match.</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Password Strength</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you have entered has a low strength. To improve the strength of the password, try:
 - using a longer password;
 - using a mixture of upper- and lower-case letters;
 - using numbers or symbols as well as letters.

Would you like to use this password anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxNewPasswordWidget</name>
    <message>
        <source>Password:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password strength &amp;meter:</source>
        <comment>@label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password strength meter gives an indication of the security of the password you have entered. To improve the strength of the password, try:&lt;ul&gt;&lt;li&gt;using a longer password;&lt;/li&gt;&lt;li&gt;using a mixture of upper- and lower-case letters;&lt;/li&gt;&lt;li&gt;using numbers or symbols, such as #, as well as letters.&lt;/li&gt;&lt;/ul&gt;</source>
        <comment>@info:whatsthis</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxPageView</name>
    <message>
        <source>Search…</source>
        <comment>@info:placeholder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search pages</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxPasswordDialog</name>
    <message>
        <source>Supply a username and password below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password, use anonymous (or &amp;guest) login</source>
        <comment>@option:radio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this password:</source>
        <comment>@option:radio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember password</source>
        <comment>@option:check</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Contextual Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supply a password below.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxPasswordLineEdit</name>
    <message>
        <source>Password</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxPixmapRegionSelectorDialog</name>
    <message>
        <source>Select Region of Image</source>
        <comment>@title:window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click and drag on the image to select the region of interest:</source>
        <comment>@label:chooser</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxPixmapRegionSelectorWidget</name>
    <message>
        <source>Image Operations</source>
        <comment>@title:menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rotate Clockwise</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate &amp;Counterclockwise</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image region</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected %1 by %2 pixels at %3, %4 of an image of %5 by %6 pixels</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <comment>@action</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <comment>@action</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxRatingWidget</name>
    <message>
        <source>Rating</source>
        <comment>@info:accessible name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxRecentFilesMenu</name>
    <message>
        <source>No Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxRuler</name>
    <message>
        <source>Ruler</source>
        <comment>@info:accessible name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxSplitterCollapserButton</name>
    <message>
        <source>Restore</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <comment>@action:button</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxSqueezedTextLabel</name>
    <message>
        <source>&amp;Copy Full Text</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxStandardGuiItem</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing this button will discard all recent changes made in this dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Do Not Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not save data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file with another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you click &lt;b&gt;Apply&lt;/b&gt;, the settings will be handed over to the program, but the dialog will not be closed.
Use this to try different settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the input in the edit field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>show help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all items to their default values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current window or document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the current document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>go back</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>go forward</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go forward one step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the print dialog to print the current document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrator &amp;Mode…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Administrator Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you click &lt;b&gt;Administrator Mode&lt;/b&gt; you will be prompted for the administrator (root) password in order to make changes which require root privileges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>Verb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confi&amp;gure…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxTimeComboBox</name>
    <message>
        <source>The time you entered is invalid</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>@label:textbox</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time cannot be earlier than %1</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time cannot be later than %1</source>
        <comment>@info</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxToggleFullScreenAction</name>
    <message>
        <source>F&amp;ull Screen Mode</source>
        <comment>@action:inmenu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>@action:intoolbar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <comment>@info:tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UxXYSelector</name>
    <message>
        <source>x: %1, y: %2</source>
        <comment>@info:accessible</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
