<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Calendar</name>
    <message>
        <source>Week</source>
        <extracomment>The heading of the column of week numbers.</extracomment>
        <translation>Εβδομάδα</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>%1 is the number of the week in the year.</extracomment>
        <translation>Εβδομάδα %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Προηγούμενος μήνας</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Επόμενος μήνας</translation>
    </message>
    <message>
        <source>Choose the month</source>
        <translation>Επιλογή μήνα</translation>
    </message>
    <message>
        <source>Choose the year</source>
        <translation>Επιλογή έτους</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Έτος</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The saved rate history %1 cannot be read: %2</source>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών %1 δεν μπορεί να διαβαστεί: %2</translation>
    </message>
    <message>
        <source>The rate history cannot be saved: the folder %1 cannot be made.</source>
        <translation>Το ιστορικό ισοτιμιών δεν μπορεί να αποθηκευτεί: ο φάκελος %1 δεν μπορεί να δημιουργηθεί.</translation>
    </message>
    <message>
        <source>The rate history cannot be saved to %1: %2</source>
        <translation>Το ιστορικό ισοτιμιών δεν μπορεί να αποθηκευτεί στο %1: %2</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>γραμμή %1: </translation>
    </message>
    <message>
        <source>it is not a rate history written by Coinwise</source>
        <translation>το αρχείο δεν είναι ιστορικό ισοτιμιών γραμμένο από το Coinwise</translation>
    </message>
    <message>
        <source>it ends before its last line</source>
        <translation>το αρχείο τελειώνει πριν από την τελευταία του γραμμή</translation>
    </message>
    <message>
        <source>the number of days does not match</source>
        <translation>ο αριθμός των ημερών δεν συμφωνεί</translation>
    </message>
    <message>
        <source>more follows the last line</source>
        <translation>ακολουθεί κι άλλο κείμενο μετά την τελευταία γραμμή</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>δεν υπάρχει ημερομηνία</translation>
    </message>
    <message>
        <source>the days are out of order</source>
        <translation>οι ημέρες δεν είναι στη σωστή σειρά</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>ένα νόμισμα χωρίς ισοτιμία</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far larger than any rate history</source>
        <translation>το αρχείο είναι μεγαλύτερο από %1 MB, πολύ μεγαλύτερο από κάθε ιστορικό ισοτιμιών</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>too many damaged histories of that day are kept already</source>
        <translation>φυλάσσονται ήδη πάρα πολλά κατεστραμμένα ιστορικά εκείνης της ημέρας</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>δεν υπάρχει αρκετή μνήμη για να διαβαστεί</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2). It has been kept as %3, and a new history is started.</source>
        <extracomment>%1 and %3 are file names; %2 says what is wrong with the file.</extracomment>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών %1 δεν μπορεί να χρησιμοποιηθεί (%2). Φυλάχτηκε ως %3 και ξεκινά νέο ιστορικό.</translation>
    </message>
    <message>
        <source>The saved rate history %1 cannot be used (%2), and it cannot be moved aside (%3). No rates are kept until it is moved or deleted.</source>
        <extracomment>%1 is a file name; %2 says what is wrong with the file, %3 why it cannot be renamed.</extracomment>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών %1 δεν μπορεί να χρησιμοποιηθεί (%2) ούτε να παραμεριστεί (%3). Δεν φυλάσσονται ισοτιμίες μέχρι να μετακινηθεί ή να διαγραφεί.</translation>
    </message>
    <message>
        <source>The rate history is not saved, so as not to replace %1, which could not be read.</source>
        <extracomment>%1 is a file name.</extracomment>
        <translation>Το ιστορικό ισοτιμιών δεν αποθηκεύεται, ώστε να μην αντικατασταθεί το αρχείο %1, που δεν μπόρεσε να διαβαστεί.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
</context>
<context>
    <name>RatesAddress</name>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>Το «%1» δεν είναι διεύθυνση ιστού.</translation>
    </message>
    <message>
        <source>The address %1 is not secure. Only https addresses are allowed.</source>
        <translation>Η διεύθυνση %1 δεν είναι ασφαλής. Επιτρέπονται μόνο διευθύνσεις https.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file name.</source>
        <translation>Το «%1» δεν είναι όνομα αρχείου.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file holds no rates</source>
        <translation>το αρχείο δεν περιέχει ισοτιμίες</translation>
    </message>
    <message>
        <source>the day %1 appears twice</source>
        <translation>η ημέρα %1 εμφανίζεται δύο φορές</translation>
    </message>
    <message>
        <source>the file is not a rate file of the European Central Bank</source>
        <translation>το αρχείο δεν είναι αρχείο ισοτιμιών της Ευρωπαϊκής Κεντρικής Τράπεζας</translation>
    </message>
    <message>
        <source>the heading &quot;%1&quot; is no currency code</source>
        <translation>η επικεφαλίδα «%1» δεν είναι κωδικός νομίσματος</translation>
    </message>
    <message>
        <source>the currency %1 has two columns</source>
        <translation>το νόμισμα %1 έχει δύο στήλες</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>γραμμή %1: </translation>
    </message>
    <message>
        <source>%1 fields where the heading has %2</source>
        <translation>%1 πεδία ενώ η επικεφαλίδα έχει %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date</source>
        <translation>το «%1» δεν είναι ημερομηνία</translation>
    </message>
    <message>
        <source>the file declares a document type, which rate files never do</source>
        <translation>το αρχείο δηλώνει τύπο εγγράφου, κάτι που τα αρχεία ισοτιμιών δεν κάνουν ποτέ</translation>
    </message>
    <message>
        <source>line %1: a day inside a day</source>
        <translation>γραμμή %1: μια ημέρα μέσα σε άλλη ημέρα</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no date</source>
        <translation>γραμμή %1: το «%2» δεν είναι ημερομηνία</translation>
    </message>
    <message>
        <source>line %1: a rate outside any day</source>
        <translation>γραμμή %1: μια ισοτιμία που δεν ανήκει σε καμία ημέρα</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2: %3)</source>
        <translation>το αρχείο δεν είναι σωστά μορφωμένο XML (γραμμή %1, στήλη %2: %3)</translation>
    </message>
    <message>
        <source>the zip file cannot be opened (%1)</source>
        <translation>το αρχείο zip δεν μπορεί να ανοιχτεί (%1)</translation>
    </message>
    <message>
        <source>the zip file is damaged</source>
        <translation>το αρχείο zip είναι κατεστραμμένο</translation>
    </message>
    <message>
        <source>the zip file holds &quot;%1&quot;, a path outside its folder</source>
        <translation>το αρχείο zip περιέχει το «%1», μια διαδρομή έξω από τον φάκελό του</translation>
    </message>
    <message>
        <source>the zip file holds more than one CSV file (%1, %2)</source>
        <translation>το αρχείο zip περιέχει περισσότερα από ένα αρχεία CSV (%1, %2)</translation>
    </message>
    <message>
        <source>%1 in the zip file cannot be unpacked</source>
        <translation>το %1 στο αρχείο zip δεν μπορεί να αποσυμπιεστεί</translation>
    </message>
    <message>
        <source>%1 in the zip file unpacks to more than %2 MB, far more than any rate file</source>
        <translation>το %1 στο αρχείο zip αποσυμπιέζεται σε περισσότερα από %2 MB, πολύ περισσότερα από οποιοδήποτε αρχείο ισοτιμιών</translation>
    </message>
    <message>
        <source>the zip file holds no CSV file</source>
        <translation>το αρχείο zip δεν περιέχει αρχείο CSV</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>το αρχείο είναι κενό</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB, far larger than any rate file</source>
        <translation>το αρχείο είναι μεγαλύτερο από %1 MB, πολύ μεγαλύτερο από οποιοδήποτε αρχείο ισοτιμιών</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>το αρχείο δεν μπορεί να διαβαστεί (%1)</translation>
    </message>
    <message>
        <source>the day %1 does not exist</source>
        <translation>η ημέρα %1 δεν υπάρχει</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no currency code on %2</source>
        <translation>το «%1» δεν είναι κωδικός νομίσματος (στις %2)</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is &quot;%3&quot;, which is not a positive decimal number</source>
        <translation>η ισοτιμία του %1 στις %2 είναι «%3», που δεν είναι θετικός δεκαδικός αριθμός</translation>
    </message>
    <message>
        <source>%1 has two rates on %2</source>
        <translation>το %1 έχει δύο ισοτιμίες στις %2</translation>
    </message>
    <message>
        <source>the reading was cancelled</source>
        <translation>η ανάγνωση ακυρώθηκε</translation>
    </message>
    <message>
        <source>there is not enough memory to read the file</source>
        <translation>δεν υπάρχει αρκετή μνήμη για την ανάγνωση του αρχείου</translation>
    </message>
    <message>
        <source>the heading has more than %1 currencies, far more than any rate file</source>
        <translation>η επικεφαλίδα έχει πάνω από %1 νομίσματα, πολύ περισσότερα από κάθε αρχείο ισοτιμιών</translation>
    </message>
    <message>
        <source>the elements are nested more than %1 deep, far deeper than in any rate file</source>
        <translation>τα στοιχεία είναι εμφωλευμένα σε πάνω από %1 επίπεδα, πολύ βαθύτερα από κάθε αρχείο ισοτιμιών</translation>
    </message>
    <message>
        <source>it ends too early</source>
        <translation>τελειώνει πολύ νωρίς</translation>
    </message>
    <message>
        <source>a closing tag does not match the open element</source>
        <translation>μια ετικέτα κλεισίματος δεν ταιριάζει με το ανοιχτό στοιχείο</translation>
    </message>
    <message>
        <source>an entity that is not defined</source>
        <translation>μια οντότητα που δεν έχει οριστεί</translation>
    </message>
    <message>
        <source>a character that XML does not allow there</source>
        <translation>ένας χαρακτήρας που η XML δεν επιτρέπει σε εκείνο το σημείο</translation>
    </message>
    <message>
        <source>an attribute given twice</source>
        <translation>ένα χαρακτηριστικό που δίνεται δύο φορές</translation>
    </message>
    <message>
        <source>more follows the end of the document</source>
        <translation>ακολουθεί κι άλλο κείμενο μετά το τέλος του εγγράφου</translation>
    </message>
    <message>
        <source>a character encoding that cannot be read</source>
        <translation>μια κωδικοποίηση χαρακτήρων που δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>the file is not well-formed XML (line %1, column %2)</source>
        <translation>το αρχείο δεν είναι σωστά μορφωμένο XML (γραμμή %1, στήλη %2)</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>the day %1 comes before 1999-01-04, the first day of the euro&apos;s reference rates</source>
        <extracomment>%1 is a day in the form 2026-12-11.</extracomment>
        <translation>η ημέρα %1 είναι πριν από τις 1999-01-04, την πρώτη ημέρα των ισοτιμιών αναφοράς του ευρώ</translation>
    </message>
    <message>
        <source>the day %1 has not come yet</source>
        <extracomment>%1 is a day in the form 2026-12-11, later than tomorrow.</extracomment>
        <translation>η ημέρα %1 δεν έχει έρθει ακόμη</translation>
    </message>
    <message>
        <source>the day %1 has more than %2 rates, far more than any rate file</source>
        <extracomment>%1 is a day in the form 2026-12-11; %2 a number.</extracomment>
        <translation>η ημέρα %1 έχει πάνω από %2 ισοτιμίες, πολύ περισσότερες από κάθε αρχείο ισοτιμιών</translation>
    </message>
</context>
<context>
    <name>RatesReaderLoader</name>
    <message>
        <source>The reader of rate files could not be loaded from %1: %2</source>
        <translation>Το πρόγραμμα ανάγνωσης αρχείων ισοτιμιών δεν μπόρεσε να φορτωθεί από το %1: %2</translation>
    </message>
    <message>
        <source>%1 is not the reader of rate files that this version of Coinwise needs.</source>
        <translation>Το %1 δεν είναι το πρόγραμμα ανάγνωσης αρχείων ισοτιμιών που χρειάζεται αυτή η έκδοση του Coinwise.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a folder is in the settings file&apos;s place</source>
        <translation>στη θέση του αρχείου ρυθμίσεων υπάρχει φάκελος</translation>
    </message>
    <message>
        <source>the settings file cannot be read</source>
        <translation>το αρχείο ρυθμίσεων δεν μπορεί να διαβαστεί</translation>
    </message>
</context>
<context>
    <name>coinwise::Cli</name>
    <message>
        <source>Coinwise on the command line.

Commands:
  convert AMOUNT CODE   the amount in the currencies of your buttons
  convert-list FILE     a CSV or tab-separated list of dates, amounts and
                        currencies, each at its day&apos;s rates
  rates                 the rates in use, or of a day (--date)
  update                fetch today&apos;s rates into the history held
  import FILE           read a rate file of the bank&apos;s into the history held

Exit status: 0 done, 1 bad input, 2 no rates held for the day.</source>
        <extracomment>The commands of coinwise-cli; their names and the words in capitals stay as they are.</extracomment>
        <translation>Το Coinwise από τη γραμμή εντολών.

Εντολές:
  convert AMOUNT CODE   το ποσό στα νομίσματα των κουμπιών σας
  convert-list FILE     λίστα CSV ή διαχωρισμένη με στηλοθέτες με ημερομηνίες,
                        ποσά και νομίσματα, κάθε γραμμή με τις ισοτιμίες της ημέρας της
  rates                 οι ισοτιμίες σε χρήση, ή αυτές μιας ημέρας (--date)
  update                φέρνει τις σημερινές ισοτιμίες στο αποθηκευμένο ιστορικό
  import FILE           διαβάζει ένα αρχείο ισοτιμιών της τράπεζας στο αποθηκευμένο ιστορικό

Κατάσταση εξόδου: 0 ολοκληρώθηκε, 1 λανθασμένα δεδομένα, 2 δεν υπάρχουν αποθηκευμένες ισοτιμίες για την ημέρα.</translation>
    </message>
    <message>
        <source>The command and its arguments.</source>
        <translation>Η εντολή και τα ορίσματά της.</translation>
    </message>
    <message>
        <source>The day whose rates to use: 2021-03-04, or as your locale writes dates.</source>
        <translation>Η ημέρα της οποίας οι ισοτιμίες χρησιμοποιούνται: 2021-03-04, ή όπως γράφουν τις ημερομηνίες οι τοπικές σας ρυθμίσεις.</translation>
    </message>
    <message>
        <source>The currencies to convert to, by code or name, separated by commas.</source>
        <translation>Τα νομίσματα στα οποία γίνεται η μετατροπή, με κωδικό ή όνομα, χωρισμένα με κόμματα.</translation>
    </message>
    <message>
        <source>table (the default, in your locale&apos;s numbers), csv or json (with a decimal point).</source>
        <translation>table (προεπιλογή, με τους αριθμούς των τοπικών σας ρυθμίσεων), csv ή json (με τελεία ως υποδιαστολή).</translation>
    </message>
    <message>
        <source>convert-list: the numbers of the date, amount and currency columns, counted from 1.</source>
        <translation>convert-list: οι αριθμοί των στηλών ημερομηνίας, ποσού και νομίσματος, μετρώντας από το 1.</translation>
    </message>
    <message>
        <source>update: the bank&apos;s rates of every working day since 1999 (about 1 MB).</source>
        <translation>update: οι ισοτιμίες της τράπεζας για κάθε εργάσιμη ημέρα από το 1999 (περίπου 1 MB).</translation>
    </message>
    <message>
        <source>update, import: put the newest rates read into use, as the window does.</source>
        <translation>update, import: θέτει σε χρήση τις πιο πρόσφατες ισοτιμίες που διαβάστηκαν, όπως κάνει το παράθυρο.</translation>
    </message>
    <message>
        <source>Try “%1 --help”.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Δοκιμάστε «%1 --help».</translation>
    </message>
    <message>
        <source>“%1” is no format: use table, csv or json.</source>
        <extracomment>%1 is what the user gave; table, csv and json stay as they are.</extracomment>
        <translation>Το «%1» δεν είναι μορφή: χρησιμοποιήστε table, csv ή json.</translation>
    </message>
    <message>
        <source>Name a command: convert, convert-list, rates, update or import.</source>
        <translation>Δώστε μια εντολή: convert, convert-list, rates, update ή import.</translation>
    </message>
    <message>
        <source>There is no command “%1”.</source>
        <extracomment>%1 is what the user gave.</extracomment>
        <translation>Δεν υπάρχει εντολή «%1».</translation>
    </message>
    <message>
        <source>Wrong arguments for %1.</source>
        <extracomment>%1 is a command&apos;s name.</extracomment>
        <translation>Λανθασμένα ορίσματα για την εντολή %1.</translation>
    </message>
    <message>
        <source>Rates of %1: %2</source>
        <extracomment>%1 is a date, %2 why that day&apos;s rates were used.</extracomment>
        <translation>Ισοτιμίες %1: %2</translation>
    </message>
    <message>
        <source>“%1 update --history” downloads the bank&apos;s rates of every working day since 1999.</source>
        <translation>Το «%1 update --history» κατεβάζει τις ισοτιμίες της τράπεζας για κάθε εργάσιμη ημέρα από το 1999.</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Οι δικές σας ισοτιμίες</translation>
    </message>
    <message>
        <source>The rates Coinwise came with</source>
        <translation>Οι ισοτιμίες με τις οποίες ήρθε το Coinwise</translation>
    </message>
    <message>
        <source>Rates of %1 (European Central Bank)</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Ισοτιμίες %1 (Ευρωπαϊκή Κεντρική Τράπεζα)</translation>
    </message>
    <message>
        <source>Units per %1</source>
        <extracomment>%1 is the name of the base currency: Euro or US Dollar.</extracomment>
        <translation>Μονάδες ανά %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Το %1 δεν μπορεί να διαβαστεί: %2</translation>
    </message>
    <message>
        <source>--columns takes the numbers of the date, amount and currency columns, such as 1,3,2.</source>
        <translation>Το --columns δέχεται τους αριθμούς των στηλών ημερομηνίας, ποσού και νομίσματος, π.χ. 1,3,2.</translation>
    </message>
    <message>
        <source>Coinwise cannot tell which columns hold the dates, the amounts and the currencies: name them with --columns.</source>
        <translation>Το Coinwise δεν μπορεί να καταλάβει ποιες στήλες περιέχουν τις ημερομηνίες, τα ποσά και τα νομίσματα: δηλώστε τες με το --columns.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <extracomment>%1 is a row number of the list, %2 what is wrong with it.</extracomment>
        <translation>Γραμμή %1: %2</translation>
    </message>
    <message>
        <source>Rates read from %1. The history held runs from %2 to %3.</source>
        <extracomment>%1 is a file name, %2 and %3 dates.</extracomment>
        <translation>Διαβάστηκαν ισοτιμίες από το %1. Το αποθηκευμένο ιστορικό καλύπτει από %2 έως %3.</translation>
    </message>
    <message>
        <source>Coinwise could not save the rates to its settings file %1.</source>
        <extracomment>%1 is the settings file&apos;s path.</extracomment>
        <translation>Το Coinwise δεν μπόρεσε να αποθηκεύσει τις ισοτιμίες στο αρχείο ρυθμίσεών του %1.</translation>
    </message>
    <message>
        <source>The rates of %1 are now in use.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Οι ισοτιμίες %1 χρησιμοποιούνται πλέον.</translation>
    </message>
</context>
<context>
    <name>coinwise::CurrenciesDialog</name>
    <message>
        <source>Currencies</source>
        <translation>Νομίσματα</translation>
    </message>
    <message>
        <source>&amp;Buttons:</source>
        <translation>&amp;Κουμπιά:</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Αναζήτηση:</translation>
    </message>
    <message>
        <source>Name or ISO code</source>
        <translation>Όνομα ή κωδικός ISO</translation>
    </message>
    <message>
        <source>&amp;Original currencies</source>
        <translation>Αρχικά &amp;νομίσματα</translation>
    </message>
</context>
<context>
    <name>coinwise::EcbSource</name>
    <message>
        <source>European Central Bank</source>
        <translation>Ευρωπαϊκή Κεντρική Τράπεζα</translation>
    </message>
</context>
<context>
    <name>coinwise::HelpViewer</name>
    <message>
        <source>Coinwise Help</source>
        <translation>Βοήθεια του Coinwise</translation>
    </message>
    <message>
        <source>The help file could not be read:</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου βοήθειας:</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Δεν είναι δυνατή η εμφάνιση των περιεχομένων της βοήθειας. Δεν υπάρχει βοήθεια για αυτό το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Κείμενο βοήθειας</translation>
    </message>
</context>
<context>
    <name>coinwise::ListDialog</name>
    <message>
        <source>Convert a List</source>
        <translation>Μετατροπή λίστας</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>&amp;Άνοιγμα αρχείου...</translation>
    </message>
    <message>
        <source>&amp;Paste Rows</source>
        <translation>&amp;Επικόλληση γραμμών</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet: a date, an amount and a currency in each</source>
        <translation>Γραμμές αντιγραμμένες από υπολογιστικό φύλλο, καθεμία με ημερομηνία, ποσό και νόμισμα</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Ημερομηνία:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Ποσό:</translation>
    </message>
    <message>
        <source>C&amp;urrency:</source>
        <translation>&amp;Νόμισμα:</translation>
    </message>
    <message>
        <source>First row holds &amp;headings</source>
        <translation>Η πρώτη γραμμή περιέχει επικεφα&amp;λίδες</translation>
    </message>
    <message>
        <source>Convert &amp;to:</source>
        <translation>Μετατροπή &amp;σε:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Αποθήκευση ως &amp;CSV...</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>The rows and totals as tab-separated text, for a spreadsheet</source>
        <translation>Οι γραμμές και τα σύνολα ως κείμενο διαχωρισμένο με στηλοθέτες, για υπολογιστικό φύλλο</translation>
    </message>
    <message>
        <source>Lists of amounts (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Λίστες ποσών (*.csv *.tsv *.txt);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be read.</extracomment>
        <translation>Το %1 δεν μπορεί να διαβαστεί: %2</translation>
    </message>
    <message>
        <source>Pasted rows</source>
        <translation>Γραμμές που επικολλήθηκαν</translation>
    </message>
    <message>
        <source>Reading the list...</source>
        <translation>Ανάγνωση της λίστας...</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>%1 is a column&apos;s number, counted from 1.</extracomment>
        <translation>Στήλη %1</translation>
    </message>
    <message>
        <source>Choose the columns that hold the dates, the amounts and the currencies.</source>
        <translation>Επιλέξτε τις στήλες με τις ημερομηνίες, τα ποσά και τα νομίσματα.</translation>
    </message>
    <message>
        <source>Choose the currencies to convert to.</source>
        <translation>Επιλέξτε τα νομίσματα στα οποία θα γίνει η μετατροπή.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Μετατροπή...</translation>
    </message>
    <message>
        <source>Open a CSV or tab-separated file, or paste rows copied from a spreadsheet.</source>
        <translation>Ανοίξτε ένα αρχείο CSV ή διαχωρισμένο με στηλοθέτες, ή επικολλήστε γραμμές αντιγραμμένες από υπολογιστικό φύλλο.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover some days of the list.

Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB)? They are kept on this computer, so that lists convert offline afterwards.</source>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών δεν καλύπτει ορισμένες ημέρες της λίστας.

Να γίνει λήψη των ισοτιμιών της Ευρωπαϊκής Κεντρικής Τράπεζας για κάθε εργάσιμη ημέρα από το 1999 (περίπου 1 MB); Φυλάσσονται σε αυτόν τον υπολογιστή, ώστε στη συνέχεια οι λίστες να μετατρέπονται και χωρίς σύνδεση.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Αντιγραφή...</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>Part of a file name: the list card.csv is saved as card-converted.csv.</extracomment>
        <translation>μετατροπή</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Αποθήκευση ως CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Αρχεία CSV (*.csv);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Αποθήκευση...</translation>
    </message>
    <message>
        <source>Coinwise could not save %1: %2</source>
        <extracomment>%1 is a file name, %2 why it could not be written.</extracomment>
        <translation>Το Coinwise δεν μπόρεσε να αποθηκεύσει το %1: %2</translation>
    </message>
</context>
<context>
    <name>coinwise::ListWording</name>
    <message>
        <source>“%1”</source>
        <extracomment>A text of the user&apos;s list, quoted: %1 is the text.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The list holds no rows.</source>
        <translation>Η λίστα δεν περιέχει γραμμές.</translation>
    </message>
    <message>
        <source>This is not a text file. Coinwise reads lists saved as CSV or as tab-separated text.</source>
        <translation>Αυτό δεν είναι αρχείο κειμένου. Το Coinwise διαβάζει λίστες αποθηκευμένες ως CSV ή ως κείμενο διαχωρισμένο με στηλοθέτες.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, more than Coinwise reads at once. Split it into smaller files.</source>
        <extracomment>%1 is a size in megabytes.</extracomment>
        <translation>Το αρχείο είναι μεγαλύτερο από %1 MB, περισσότερο από όσο διαβάζει το Coinwise με μία φορά. Χωρίστε το σε μικρότερα αρχεία.</translation>
    </message>
    <message>
        <source>The list has more than %1 rows, more than Coinwise reads at once. Split it into smaller lists.</source>
        <extracomment>%1 is a number of rows.</extracomment>
        <translation>Η λίστα έχει περισσότερες από %1 γραμμές, περισσότερες από όσες διαβάζει το Coinwise με μία φορά. Χωρίστε τη σε μικρότερες λίστες.</translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rows after it cannot be told apart.</source>
        <extracomment>%1 is a line number.</extracomment>
        <translation>Τα εισαγωγικά που ανοίγουν στη γραμμή %1 δεν κλείνουν ποτέ, οπότε οι γραμμές μετά από αυτά δεν μπορούν να διακριθούν.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Ακυρώθηκε.</translation>
    </message>
    <message>
        <source>No date.</source>
        <translation>Χωρίς ημερομηνία.</translation>
    </message>
    <message>
        <source>%1 is not a date that Coinwise reads, such as 2021-03-04 or %2.</source>
        <extracomment>%1 is the text of the list, %2 a date as the user&apos;s locale writes it.</extracomment>
        <translation>Το %1 δεν είναι ημερομηνία που διαβάζει το Coinwise, όπως 2021-03-04 ή %2.</translation>
    </message>
    <message>
        <source>There is no such day as %1.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Η ημέρα %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>%1 could be %2 or %3: write the date as %4 or %5.</source>
        <extracomment>%1 is the text of the list; %2 and %3 the two days it could be; %4 and %5 the same days in ISO form.</extracomment>
        <translation>Το %1 μπορεί να είναι %2 ή %3: γράψτε την ημερομηνία ως %4 ή %5.</translation>
    </message>
    <message>
        <source>%1 could be read as two different days.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Το %1 μπορεί να διαβαστεί ως δύο διαφορετικές ημέρες.</translation>
    </message>
    <message>
        <source>No amount.</source>
        <translation>Χωρίς ποσό.</translation>
    </message>
    <message>
        <source>%1 is not an amount as your locale writes numbers, such as %2.</source>
        <extracomment>%1 is the text of the list, %2 a number as the user&apos;s locale writes it.</extracomment>
        <translation>Το %1 δεν είναι ποσό γραμμένο σύμφωνα με τις τοπικές σας ρυθμίσεις, π.χ. %2.</translation>
    </message>
    <message>
        <source>No currency.</source>
        <translation>Χωρίς νόμισμα.</translation>
    </message>
    <message>
        <source>%1 is neither a currency code nor the name of a currency.</source>
        <extracomment>%1 is the text of the list.</extracomment>
        <translation>Το %1 δεν είναι ούτε κωδικός νομίσματος ούτε όνομα νομίσματος.</translation>
    </message>
    <message>
        <source>The European Central Bank has never published a rate for %1.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Η Ευρωπαϊκή Κεντρική Τράπεζα δεν έχει δημοσιεύσει ποτέ ισοτιμία για το %1.</translation>
    </message>
    <message>
        <source>There are no rates before %1, the European Central Bank&apos;s first day.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Δεν υπάρχουν ισοτιμίες πριν από %1, την πρώτη ημέρα της Ευρωπαϊκής Κεντρικής Τράπεζας.</translation>
    </message>
    <message>
        <source>The history of rates held does not cover this day.</source>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών δεν καλύπτει αυτή την ημέρα.</translation>
    </message>
    <message>
        <source>The European Central Bank published no rate for %1 on %2.</source>
        <extracomment>%1 is a currency code, %2 a date.</extracomment>
        <translation>Η Ευρωπαϊκή Κεντρική Τράπεζα δεν δημοσίευσε ισοτιμία για το %1 στις %2.</translation>
    </message>
    <message>
        <source>The result is too large a number.</source>
        <translation>Το αποτέλεσμα είναι υπερβολικά μεγάλος αριθμός.</translation>
    </message>
    <message>
        <source>A weekend: the rates of the last working day before it.</source>
        <translation>Σαββατοκύριακο: οι ισοτιμίες της τελευταίας εργάσιμης ημέρας πριν από αυτό.</translation>
    </message>
    <message>
        <source>A holiday without rates: the rates of the last working day before it.</source>
        <translation>Αργία χωρίς ισοτιμίες: οι ισοτιμίες της τελευταίας εργάσιμης ημέρας πριν από αυτήν.</translation>
    </message>
    <message>
        <source>No rates held for this day: the rates of the last day held before it.</source>
        <translation>Δεν υπάρχουν αποθηκευμένες ισοτιμίες για αυτή την ημέρα: οι ισοτιμίες της τελευταίας αποθηκευμένης ημέρας πριν από αυτήν.</translation>
    </message>
    <message>
        <source>After the newest day held: the rates of that day.</source>
        <translation>Μετά την πιο πρόσφατη αποθηκευμένη ημέρα: οι ισοτιμίες εκείνης της ημέρας.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Νόμισμα</translation>
    </message>
    <message>
        <source>Rates of</source>
        <translation>Ισοτιμίες της</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <extracomment>The heading of a column of rates: units of the currency %1 (a code) for one unit of the row&apos;s currency.</extracomment>
        <translation>Ισοτιμία %1</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>No rate for %1 on that day.</source>
        <extracomment>%1 is a currency code.</extracomment>
        <translation>Καμία ισοτιμία για το %1 εκείνη την ημέρα.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Rows converted: %1 of %2.</source>
        <extracomment>%1 and %2 are numbers of rows.</extracomment>
        <translation>Γραμμές που μετατράπηκαν: %1 από %2.</translation>
    </message>
</context>
<context>
    <name>coinwise::PastDayDialog</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Ισοτιμίες περασμένης ημέρας</translation>
    </message>
    <message>
        <source>No rates are held for %1.</source>
        <translation>Δεν υπάρχουν αποθηκευμένες ισοτιμίες με ημερομηνία %1.</translation>
    </message>
    <message>
        <source>The reference rates of %1.</source>
        <translation>Οι ισοτιμίες αναφοράς με ημερομηνία %1.</translation>
    </message>
    <message>
        <source>No rates were published on %1; the rates of %2, the last day before it, apply.</source>
        <translation>Δεν δημοσιεύτηκαν ισοτιμίες με ημερομηνία %1· ισχύουν αυτές της τελευταίας προηγούμενης ημέρας (%2).</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Ημερολόγιο</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Ημερομηνία:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Άκυρο</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date.</source>
        <extracomment>%1 is what the user typed into the date field.</extracomment>
        <translation>«%1» δεν είναι ημερομηνία.</translation>
    </message>
    <message>
        <source>No rates are held for %1. Choose a day from %2 to %3.</source>
        <extracomment>%1 is the date typed, %2 and %3 the first and the last day that can be chosen, each as the locale writes a date in full (&quot;Thursday, 15 March 2001&quot;).</extracomment>
        <translation>Δεν υπάρχουν αποθηκευμένες ισοτιμίες για %1. Επιλέξτε μια ημέρα από %2 έως %3.</translation>
    </message>
    <message>
        <source>Type a date such as %1 or %2.</source>
        <extracomment>%1 is 15 March 2001 in the short form of the user&apos;s locale (15.03.2001), %2 the same date in ISO form (2001-03-15).</extracomment>
        <translation>Πληκτρολογήστε μια ημερομηνία όπως %1 ή %2.</translation>
    </message>
    <message>
        <source>Download the &amp;Whole History</source>
        <translation>Λήψη όλου του &amp;ιστορικού</translation>
    </message>
</context>
<context>
    <name>coinwise::ProductInfo</name>
    <message>
        <source>Freeware Version %1.%2</source>
        <translation>Δωρεάν έκδοση %1.%2</translation>
    </message>
    <message>
        <source>The Coinwise authors</source>
        <translation>Η ομάδα του Coinwise</translation>
    </message>
</context>
<context>
    <name>coinwise::RateChart</name>
    <message>
        <source>Rate chart</source>
        <translation>Διάγραμμα ισοτιμιών</translation>
    </message>
    <message>
        <source>No rates in this period.</source>
        <translation>Δεν υπάρχουν ισοτιμίες σε αυτή την περίοδο.</translation>
    </message>
    <message>
        <source>Too small for a chart: make the window larger.</source>
        <translation>Πολύ μικρό για διάγραμμα: μεγαλώστε το παράθυρο.</translation>
    </message>
    <message>
        <source>Only one day of rates in this period.</source>
        <translation>Μόνο μία ημέρα ισοτιμιών σε αυτή την περίοδο.</translation>
    </message>
    <message>
        <source>Only two days of rates in this period.</source>
        <translation>Μόνο δύο ημέρες ισοτιμιών σε αυτή την περίοδο.</translation>
    </message>
    <message>
        <source>No rates in this period for: %1</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Δεν υπάρχουν ισοτιμίες σε αυτή την περίοδο για: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a currency&apos;s name, %2 its rate.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates in use</source>
        <translation>Ισοτιμίες σε χρήση</translation>
    </message>
</context>
<context>
    <name>coinwise::RateDownload</name>
    <message>
        <source>The server redirected the download too many times.</source>
        <translation>Ο διακομιστής ανακατεύθυνε τη λήψη πάρα πολλές φορές.</translation>
    </message>
    <message>
        <source>The file is larger than %1, the most a rate file may have.</source>
        <translation>Το αρχείο είναι μεγαλύτερο από %1, το μέγιστο για ένα αρχείο ισοτιμιών.</translation>
    </message>
    <message>
        <source>The server %1 closed the connection before the download was complete.</source>
        <translation>Ο διακομιστής %1 έκλεισε τη σύνδεση πριν ολοκληρωθεί η λήψη.</translation>
    </message>
    <message>
        <source>The server %1 could not be found. Check the Internet connection.</source>
        <translation>Ο διακομιστής %1 δεν βρέθηκε. Ελέγξτε τη σύνδεση στο Διαδίκτυο.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Ο διακομιστής %1 απέρριψε τη σύνδεση.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering.</source>
        <translation>Ο διακομιστής %1 σταμάτησε να απαντά.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2</source>
        <translation>Η λήψη από το %1 απέτυχε: %2</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1.</source>
        <translation>Ο διακομιστής απάντησε με κατάσταση HTTP %1.</translation>
    </message>
    <message>
        <source>The server redirected the download to %1, an address that is refused: only https addresses are followed.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Ο διακομιστής ανακατεύθυνε τη λήψη στη διεύθυνση %1, η οποία απορρίπτεται: ακολουθούνται μόνο διευθύνσεις https.</translation>
    </message>
    <message>
        <source>The server redirected the download from a secure address to %1, which is not secure.</source>
        <extracomment>%1 is a web address.</extracomment>
        <translation>Ο διακομιστής ανακατεύθυνε τη λήψη από ασφαλή διεύθυνση στη διεύθυνση %1, η οποία δεν είναι ασφαλής.</translation>
    </message>
</context>
<context>
    <name>coinwise::RateHistoryWindow</name>
    <message>
        <source>Rate History</source>
        <translation>Ιστορικό ισοτιμιών</translation>
    </message>
    <message>
        <source>Curre&amp;ncies:</source>
        <translation>&amp;Νομίσματα:</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Περίοδος:</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 μήνας</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 μήνες</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 έτος</translation>
    </message>
    <message>
        <source>5 years</source>
        <translation>5 έτη</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 έτη</translation>
    </message>
    <message>
        <source>Everything held</source>
        <translation>Όλο το ιστορικό</translation>
    </message>
    <message>
        <source>&amp;Logarithmic scale</source>
        <translation>&amp;Λογαριθμική κλίμακα</translation>
    </message>
    <message>
        <source>For currencies whose rates differ by many powers of ten</source>
        <translation>Για νομίσματα των οποίων οι ισοτιμίες διαφέρουν κατά πολλές δυνάμεις του δέκα</translation>
    </message>
    <message>
        <source>&amp;Use the Rates of This Day</source>
        <translation>&amp;Χρήση των ισοτιμιών αυτής της ημέρας</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>Copy the rates shown as CSV, for a spreadsheet</source>
        <translation>Αντιγραφή των εμφανιζόμενων ισοτιμιών ως CSV, για υπολογιστικό φύλλο</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Αποθήκευση &amp;ως...</translation>
    </message>
    <message>
        <source>Save the rates shown as a CSV file</source>
        <translation>Αποθήκευση των εμφανιζόμενων ισοτιμιών σε αρχείο CSV</translation>
    </message>
    <message>
        <source>Save &amp;Image...</source>
        <translation>Αποθήκευση &amp;εικόνας...</translation>
    </message>
    <message>
        <source>Save the chart as a PNG picture</source>
        <translation>Αποθήκευση του διαγράμματος ως εικόνα PNG</translation>
    </message>
    <message>
        <source>&amp;Download History</source>
        <translation>Λήψη &amp;ιστορικού</translation>
    </message>
    <message>
        <source>Download the European Central Bank&apos;s rates of every working day since 1999 (about 1 MB). They are kept on this computer.</source>
        <translation>Λήψη των ισοτιμιών της Ευρωπαϊκής Κεντρικής Τράπεζας για κάθε εργάσιμη ημέρα από το 1999 (περίπου 1 MB). Φυλάσσονται σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Μονάδες ανά δολάριο ΗΠΑ</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Μονάδες ανά ευρώ</translation>
    </message>
    <message>
        <source>Reading the history of rates...</source>
        <translation>Ανάγνωση του ιστορικού ισοτιμιών...</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Το Coinwise δεν έχει ακόμη ιστορικό ισοτιμιών.</translation>
    </message>
    <message>
        <source>Choose one or more currencies.</source>
        <translation>Επιλέξτε ένα ή περισσότερα νομίσματα.</translation>
    </message>
    <message>
        <source>Chosen day: %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Επιλεγμένη ημέρα: %1</translation>
    </message>
    <message>
        <source>Click a day in the chart to choose it.</source>
        <translation>Κάντε κλικ σε μια ημέρα στο διάγραμμα για να την επιλέξετε.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>%1 per %2</source>
        <extracomment>%1 and %2 are ISO currency codes: &quot;USD per EUR&quot; heads the US dollar&apos;s rates per euro.</extracomment>
        <translation>%1 ανά %2</translation>
    </message>
    <message>
        <source>Save Rates</source>
        <translation>Αποθήκευση ισοτιμιών</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Εικόνες PNG (*.png)</translation>
    </message>
    <message>
        <source>Coinwise could not save %1.
%2</source>
        <extracomment>%1 is a file&apos;s path, %2 why it could not be written.</extracomment>
        <translation>Το Coinwise δεν μπόρεσε να αποθηκεύσει το %1.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesConfirmDialog</name>
    <message>
        <source>Apply Rates</source>
        <translation>Εφαρμογή ισοτιμιών</translation>
    </message>
    <message>
        <source>%1
No rate changes.</source>
        <translation>%1
Καμία ισοτιμία δεν αλλάζει.</translation>
    </message>
    <message>
        <source>%1
These rates change:</source>
        <translation>%1
Αλλάζουν αυτές οι ισοτιμίες:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Νόμισμα</translation>
    </message>
    <message>
        <source>Rate table</source>
        <translation>Πίνακας ισοτιμιών</translation>
    </message>
    <message>
        <source>Old rate</source>
        <translation>Παλιά ισοτιμία</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Νέα ισοτιμία</translation>
    </message>
    <message>
        <source>per US dollar</source>
        <translation>ανά δολάριο ΗΠΑ</translation>
    </message>
    <message>
        <source>per Euro</source>
        <translation>ανά ευρώ</translation>
    </message>
    <message>
        <source>The bank published no US dollar rate that day: the US dollar table stays as it is.</source>
        <translation>Η τράπεζα δεν δημοσίευσε ισοτιμία δολαρίου ΗΠΑ εκείνη την ημέρα: ο πίνακας του δολαρίου ΗΠΑ μένει ως έχει.</translation>
    </message>
    <message>
        <source>Rates kept for %1: you gave the button a name of your own, so it may stand for another currency.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Οι ισοτιμίες του νομίσματος %1 δεν αλλάζουν: δώσατε στο κουμπί του δικό σας όνομα, άρα μπορεί να αντιστοιχεί σε άλλο νόμισμα.</translation>
    </message>
    <message>
        <source>Rates kept for %1: the bank published no rate for this currency that day.</source>
        <extracomment>%1 is the name on a currency&apos;s button, its own or one the user typed.</extracomment>
        <translation>Οι ισοτιμίες του νομίσματος %1 δεν αλλάζουν: η τράπεζα δεν δημοσίευσε ισοτιμία για αυτό το νόμισμα εκείνη την ημέρα.</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Αλλαγές ισοτιμιών</translation>
    </message>
    <message>
        <source>Rates left as they are</source>
        <translation>Ισοτιμίες που μένουν ως έχουν</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Άκυρο</translation>
    </message>
</context>
<context>
    <name>coinwise::RatesDialogs</name>
    <message>
        <source>Import Rates</source>
        <translation>Εισαγωγή ισοτιμιών</translation>
    </message>
    <message>
        <source>Rate files – %1 (%2);;All files (*)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the bank&apos;s name, %2 the file name patterns.</extracomment>
        <translation>Αρχεία ισοτιμιών – %1 (%2);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Coinwise holds no history of rates yet.</source>
        <translation>Το Coinwise δεν έχει ακόμη ιστορικό ισοτιμιών.</translation>
    </message>
    <message>
        <source>Download the rates of every working day since %2 (%1, about %3)? They are kept on this computer, so that past days work offline afterwards.</source>
        <extracomment>%1 is the bank&apos;s name, %2 a year, %3 a size such as &quot;1 MB&quot;.</extracomment>
        <translation>Να γίνει λήψη των ισοτιμιών κάθε εργάσιμης ημέρας από το %2 (%1, περίπου %3); Φυλάσσονται σε αυτόν τον υπολογιστή, ώστε στη συνέχεια οι ισοτιμίες των περασμένων ημερών να είναι διαθέσιμες και χωρίς σύνδεση.</translation>
    </message>
    <message>
        <source>No rates were published on %1; these are the rates of %2, the last day before it.</source>
        <translation>Δεν δημοσιεύτηκαν ισοτιμίες με ημερομηνία %1· αυτές είναι οι ισοτιμίες της τελευταίας προηγούμενης ημέρας (%2).</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>The history of rates held has only one day, %1.</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Το αποθηκευμένο ιστορικό ισοτιμιών περιέχει μόνο μία ημέρα: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The history of rates held has %n days, from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>
            <numerusform>Το αποθηκευμένο ιστορικό ισοτιμιών περιέχει %n ημέρα, από %1 έως %2.</numerusform>
            <numerusform>Το αποθηκευμένο ιστορικό ισοτιμιών περιέχει %n ημέρες, από %1 έως %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>coinwise::RatesService</name>
    <message>
        <source>Coinwise could not fetch the rates (%1).
%2</source>
        <extracomment>%1 is the bank&apos;s name, %2 why the download failed.</extracomment>
        <translation>Το Coinwise δεν μπόρεσε να λάβει τις ισοτιμίες (%1).
%2</translation>
    </message>
    <message>
        <source>Fetching today&apos;s rates (%1)...</source>
        <extracomment>%1 is the bank&apos;s name.</extracomment>
        <translation>Λήψη των σημερινών ισοτιμιών (%1)...</translation>
    </message>
    <message>
        <source>Downloading the history of rates...</source>
        <translation>Λήψη του ιστορικού ισοτιμιών...</translation>
    </message>
    <message>
        <source>Reading the rates...</source>
        <translation>Ανάγνωση των ισοτιμιών...</translation>
    </message>
    <message>
        <source>There is not enough memory to read the rates.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη για την ανάγνωση των ισοτιμιών.</translation>
    </message>
    <message>
        <source>Coinwise could not read the rates from %1.
%2</source>
        <extracomment>%1 is a file name, %2 what is wrong with it.</extracomment>
        <translation>Το Coinwise δεν μπόρεσε να διαβάσει τις ισοτιμίες από το %1.
%2</translation>
    </message>
    <message>
        <source>Coinwise could not keep the history of rates in %1.
%2</source>
        <extracomment>%1 is the history file&apos;s path, %2 what is wrong.</extracomment>
        <translation>Το Coinwise δεν μπόρεσε να φυλάξει το ιστορικό ισοτιμιών στο %1.
%2</translation>
    </message>
</context>
<context>
    <name>coinwise::Translations</name>
    <message>
        <source>en</source>
        <extracomment>The ISO 639-1 code of this translation&apos;s language (de, fr, ...). It picks the currency names and the help file.</extracomment>
        <translation>el</translation>
    </message>
</context>
<context>
    <name>coinwise::frmAbout</name>
    <message>
        <source>Made with care</source>
        <translation>Με φροντίδα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip: hold down F9 in the amount box or a result box to see it in large print</source>
        <translation>Συμβουλή: κρατήστε πατημένο το F9 σε ποσό ή αποτέλεσμα για μεγέθυνση</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name, Coinwise.</extracomment>
        <translation>Σχετικά με το %1</translation>
    </message>
    <message>
        <source>Coinwise icon</source>
        <translation>Εικονίδιο του Coinwise</translation>
    </message>
    <message>
        <source>Coinwise logo</source>
        <translation>Λογότυπο του Coinwise</translation>
    </message>
</context>
<context>
    <name>coinwise::frmCurr</name>
    <message>
        <source> Freeware Version</source>
        <translation> – δωρεάν έκδοση</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Εργαλεία</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Λειτουργία &amp;επεξεργασίας</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>&amp;Κανονική λειτουργία</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Μόνο &amp;ακέραιοι</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 δεκαδικό</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 δεκαδικά</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Μετάβαση σε βάση δολαρίου &amp;ΗΠΑ</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Coinwise Help...</source>
        <translation>&amp;Βοήθεια του Coinwise...</translation>
    </message>
    <message>
        <source>&amp;About Coinwise...</source>
        <translation>&amp;Σχετικά με το Coinwise...</translation>
    </message>
    <message>
        <source>The currency of the last conversion</source>
        <translation>Το νόμισμα της τελευταίας μετατροπής</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Κάντε μια μετατροπή και μετά, με τον δρομέα σε ένα πλαίσιο κειμένου, κρατήστε πατημένο το {F9}</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Large read-out</source>
        <translation>Μεγεθυμένη προβολή</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Δεν είναι δυνατή η έξοδος σε λειτουργία επεξεργασίας</translation>
    </message>
    <message>
        <source>One US Dollar = </source>
        <translation>Ένα δολάριο ΗΠΑ = </translation>
    </message>
    <message>
        <source>One EURO = </source>
        <translation>Ένα ΕΥΡΩ = </translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Εισαγάγετε έναν αριθμό</translation>
    </message>
    <message>
        <source>New Currency</source>
        <translation>Νέο νόμισμα</translation>
    </message>
    <message>
        <source>Please enter new currency.</source>
        <translation>Εισαγάγετε το νέο νόμισμα.</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Εισαγάγετε το ποσό εδώ &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Ευρώ</translation>
    </message>
    <message>
        <source>%1 amount</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>Ποσό σε %1</translation>
    </message>
    <message>
        <source>%1 per Euro</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 ανά ευρώ</translation>
    </message>
    <message>
        <source>%1 per US dollar</source>
        <extracomment>%1 is a currency&apos;s name.</extracomment>
        <translation>%1 ανά δολάριο ΗΠΑ</translation>
    </message>
    <message>
        <source>Coinwise could not save this change to its settings file
%1

The change applies until the program ends, but it may be lost after that.</source>
        <translation>Το Coinwise δεν μπόρεσε να αποθηκεύσει αυτή την αλλαγή στο αρχείο ρυθμίσεών του
%1

Η αλλαγή ισχύει μέχρι να τερματιστεί το πρόγραμμα, αλλά ενδέχεται να χαθεί μετά.</translation>
    </message>
    <message>
        <source>Coinwise cannot read its settings file (%1):
%2

It starts with its first settings; changes apply until the program ends, but may not be saved.</source>
        <translation>Το Coinwise δεν μπορεί να διαβάσει το αρχείο ρυθμίσεών του (%1):
%2

Ξεκινά με τις αρχικές του ρυθμίσεις· οι αλλαγές ισχύουν μέχρι να τερματιστεί το πρόγραμμα, αλλά ενδέχεται να μην αποθηκευτούν.</translation>
    </message>
    <message>
        <source>&amp;Import Rates...</source>
        <translation>Ε&amp;ισαγωγή ισοτιμιών...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>Α&amp;ντιγραφή αποτελεσμάτων</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Up&amp;date Rates</source>
        <translation>Ενη&amp;μέρωση ισοτιμιών</translation>
    </message>
    <message>
        <source>Update Rates at &amp;Start</source>
        <translation>Ενημέρωση ισοτιμιών κατά την έ&amp;ναρξη</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Ισοτιμίες &amp;περασμένης ημέρας...</translation>
    </message>
    <message>
        <source>Rate &amp;History...</source>
        <translation>&amp;Ιστορικό ισοτιμιών...</translation>
    </message>
    <message>
        <source>Und&amp;o Rate Update</source>
        <translation>Αναί&amp;ρεση ενημέρωσης ισοτιμιών</translation>
    </message>
    <message>
        <source>Your own rates</source>
        <translation>Οι δικές σας ισοτιμίες</translation>
    </message>
    <message>
        <source>the rates Coinwise came with</source>
        <translation>οι αρχικές ισοτιμίες του Coinwise</translation>
    </message>
    <message>
        <source>Put back the rates you had before the last update?
%1</source>
        <translation>Επαναφορά των ισοτιμιών που είχατε πριν από την τελευταία ενημέρωση;
%1</translation>
    </message>
    <message>
        <source>Units per US dollar</source>
        <translation>Μονάδες ανά δολάριο ΗΠΑ</translation>
    </message>
    <message>
        <source>Units per Euro</source>
        <translation>Μονάδες ανά ευρώ</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Νόμισμα</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Ισοτιμίες</translation>
    </message>
    <message>
        <source>Rates in use: %1</source>
        <translation>Ισοτιμίες σε χρήση: %1</translation>
    </message>
    <message>
        <source>Type the amount to convert, then choose the currency it is in. Hold F9 to see it in large print.</source>
        <translation>Πληκτρολογήστε το ποσό προς μετατροπή και μετά επιλέξτε το νόμισμά του. Κρατήστε πατημένο το F9 για να το δείτε σε μεγέθυνση.</translation>
    </message>
    <message>
        <source>Turning coin</source>
        <translation>Περιστρεφόμενο νόμισμα</translation>
    </message>
    <message>
        <source>It turns between the base currency and the currency of the last conversion.</source>
        <translation>Δείχνει εναλλάξ το νόμισμα βάσης και το νόμισμα της τελευταίας μετατροπής.</translation>
    </message>
    <message>
        <source>No conversion yet</source>
        <translation>Καμία μετατροπή ακόμη</translation>
    </message>
    <message>
        <source>The amount typed was not a number</source>
        <translation>Το ποσό που πληκτρολογήθηκε δεν ήταν αριθμός</translation>
    </message>
    <message>
        <source>&amp;Currencies...</source>
        <translation>Ν&amp;ομίσματα...</translation>
    </message>
    <message>
        <source>Rates of %1, a past day you chose (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Ισοτιμίες της %1, περασμένη ημέρα που επιλέξατε (%2)</translation>
    </message>
    <message>
        <source>Rates of %1, over a week old (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Ισοτιμίες της %1, παλαιότερες από μία εβδομάδα (%2)</translation>
    </message>
    <message>
        <source>Rates of %1 (%2)</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name.</extracomment>
        <translation>Ισοτιμίες της %1 (%2)</translation>
    </message>
    <message>
        <source>Reference rates of %1 (%2), file %3.</source>
        <extracomment>%1 is a date, %2 the bank&apos;s name, %3 a file name.</extracomment>
        <translation>Ισοτιμίες αναφοράς με ημερομηνία %1 (%2), αρχείο %3.</translation>
    </message>
    <message>
        <source>The rates in use hold no rate for: %1.
Their buttons keep the rates they had until you update the rates (Tools &gt; Update Rates) or choose a past day.</source>
        <extracomment>%1 lists currency names.</extracomment>
        <translation>Οι ισοτιμίες σε χρήση δεν περιέχουν ισοτιμία για: %1.
Τα κουμπιά αυτών των νομισμάτων διατηρούν τις ισοτιμίες που είχαν, μέχρι να ενημερώσετε τις ισοτιμίες (Εργαλεία &gt; Ενημέρωση ισοτιμιών) ή να επιλέξετε μια περασμένη ημέρα.</translation>
    </message>
    <message>
        <source>The settings name currencies that Coinwise does not know: %1. Their buttons are back to their original currencies.</source>
        <extracomment>%1 lists currency codes, such as &quot;XYZ, QQQ&quot;.</extracomment>
        <translation>Οι ρυθμίσεις αναφέρουν νομίσματα που δεν γνωρίζει το Coinwise: %1. Τα αντίστοιχα κουμπιά επανήλθαν στα αρχικά τους νομίσματα.</translation>
    </message>
    <message>
        <source>Convert a &amp;List...</source>
        <translation>Μετατροπή &amp;λίστας...</translation>
    </message>
</context>
</TS>
