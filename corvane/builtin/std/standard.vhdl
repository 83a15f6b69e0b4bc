-- Package STANDARD of library STD (IEEE Std 1076-2008, clause 16.3).
-- The predefined operations that analysis declares for each type are listed in comments; the
-- `corvane intrinsic directives mark the declarations that analysis and the simulator recognise.

package STANDARD is `corvane intrinsic standard

  -- Predefined enumeration types:

  type BOOLEAN is (FALSE, TRUE); `corvane intrinsic boolean

  -- function "and" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function "or" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function "nand" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function "nor" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function "xor" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function "xnor" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function "not" (anonymous: BOOLEAN) return BOOLEAN;
  -- function "=" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function "<" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function ">" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: BOOLEAN) return BOOLEAN;
  -- function MINIMUM (L, R: BOOLEAN) return BOOLEAN;
  -- function MAXIMUM (L, R: BOOLEAN) return BOOLEAN;
  -- function RISING_EDGE (signal S: BOOLEAN) return BOOLEAN;
  -- function FALLING_EDGE (signal S: BOOLEAN) return BOOLEAN;

  type BIT is ('0', '1'); `corvane intrinsic bit

  -- function "and" (anonymous, anonymous: BIT) return BIT;
  -- function "or" (anonymous, anonymous: BIT) return BIT;
  -- function "nand" (anonymous, anonymous: BIT) return BIT;
  -- function "nor" (anonymous, anonymous: BIT) return BIT;
  -- function "xor" (anonymous, anonymous: BIT) return BIT;
  -- function "xnor" (anonymous, anonymous: BIT) return BIT;
  -- function "not" (anonymous: BIT) return BIT;
  -- function "=" (anonymous, anonymous: BIT) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: BIT) return BOOLEAN;
  -- function "<" (anonymous, anonymous: BIT) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: BIT) return BOOLEAN;
  -- function ">" (anonymous, anonymous: BIT) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: BIT) return BOOLEAN;
  -- function "?=" (anonymous, anonymous: BIT) return BIT;
  -- function "?/=" (anonymous, anonymous: BIT) return BIT;
  -- function "?<" (anonymous, anonymous: BIT) return BIT;
  -- function "?<=" (anonymous, anonymous: BIT) return BIT;
  -- function "?>" (anonymous, anonymous: BIT) return BIT;
  -- function "?>=" (anonymous, anonymous: BIT) return BIT;
  -- function MINIMUM (L, R: BIT) return BIT;
  -- function MAXIMUM (L, R: BIT) return BIT;
  -- function "??" (anonymous: BIT) return BOOLEAN;
  -- function RISING_EDGE (signal S: BIT) return BOOLEAN;
  -- function FALLING_EDGE (signal S: BIT) return BOOLEAN;

  type CHARACTER is ( `corvane intrinsic character
    NUL, SOH, STX, ETX, EOT, ENQ, ACK, BEL,  -- 0 to 7
    BS, HT, LF, VT, FF, CR, SO, SI,  -- 8 to 15
    DLE, DC1, DC2, DC3, DC4, NAK, SYN, ETB,  -- 16 to 23
    CAN, EM, SUB, ESC, FSP, GSP, RSP, USP,  -- 24 to 31
    ' ', '!', '"', '#', '$', '%', '&', ''',  -- 32 to 39
    '(', ')', '*', '+', ',', '-', '.', '/',  -- 40 to 47
    '0', '1', '2', '3', '4', '5', '6', '7',  -- 48 to 55
    '8', '9', ':', ';', '<', '=', '>', '?',  -- 56 to 63
    '@', 'A', 'B', 'C', 'D', 'E', 'F', 'G',  -- 64 to 71
    'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',  -- 72 to 79
    'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W',  -- 80 to 87
    'X', 'Y', 'Z', '[', '\', ']', '^', '_',  -- 88 to 95
    '`', 'a', 'b', 'c', 'd', 'e', 'f', 'g',  -- 96 to 103
    'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o',  -- 104 to 111
    'p', 'q', 'r', 's', 't', 'u', 'v', 'w',  -- 112 to 119
    'x', 'y', 'z', '{', '|', '}', '~', DEL,  -- 120 to 127
    C128, C129, C130, C131, C132, C133, C134, C135,  -- 128 to 135
    C136, C137, C138, C139, C140, C141, C142, C143,  -- 136 to 143
    C144, C145, C146, C147, C148, C149, C150, C151,  -- 144 to 151
    C152, C153, C154, C155, C156, C157, C158, C159,  -- 152 to 159
    ' ', '¡', '¢', '£', '¤', '¥', '¦', '§',  -- 160 to 167
    '¨', '©', 'ª', '«', '¬', '­', '®', '¯',  -- 168 to 175
    '°', '±', '²', '³', '´', 'µ', '¶', '·',  -- 176 to 183
    '¸', '¹', 'º', '»', '¼', '½', '¾', '¿',  -- 184 to 191
    'À', 'Á', 'Â', 'Ã', 'Ä', 'Å', 'Æ', 'Ç',  -- 192 to 199
    'È', 'É', 'Ê', 'Ë', 'Ì', 'Í', 'Î', 'Ï',  -- 200 to 207
    'Ð', 'Ñ', 'Ò', 'Ó', 'Ô', 'Õ', 'Ö', '×',  -- 208 to 215
    'Ø', 'Ù', 'Ú', 'Û', 'Ü', 'Ý', 'Þ', 'ß',  -- 216 to 223
    'à', 'á', 'â', 'ã', 'ä', 'å', 'æ', 'ç',  -- 224 to 231
    'è', 'é', 'ê', 'ë', 'ì', 'í', 'î', 'ï',  -- 232 to 239
    'ð', 'ñ', 'ò', 'ó', 'ô', 'õ', 'ö', '÷',  -- 240 to 247
    'ø', 'ù', 'ú', 'û', 'ü', 'ý', 'þ', 'ÿ'  -- 248 to 255
  );

  -- function "=" (anonymous, anonymous: CHARACTER) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: CHARACTER) return BOOLEAN;
  -- function "<" (anonymous, anonymous: CHARACTER) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: CHARACTER) return BOOLEAN;
  -- function ">" (anonymous, anonymous: CHARACTER) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: CHARACTER) return BOOLEAN;
  -- function MINIMUM (L, R: CHARACTER) return CHARACTER;
  -- function MAXIMUM (L, R: CHARACTER) return CHARACTER;

  type SEVERITY_LEVEL is (NOTE, WARNING, ERROR, FAILURE); `corvane intrinsic severity_level

  -- function "=" (anonymous, anonymous: SEVERITY_LEVEL) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: SEVERITY_LEVEL) return BOOLEAN;
  -- function "<" (anonymous, anonymous: SEVERITY_LEVEL) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: SEVERITY_LEVEL) return BOOLEAN;
  -- function ">" (anonymous, anonymous: SEVERITY_LEVEL) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: SEVERITY_LEVEL) return BOOLEAN;
  -- function MINIMUM (L, R: SEVERITY_LEVEL) return SEVERITY_LEVEL;
  -- function MAXIMUM (L, R: SEVERITY_LEVEL) return SEVERITY_LEVEL;

  -- The universal types, which the language leaves anonymous, are named here so that analysis can
  -- find them.

  type universal_integer is range -9223372036854775808 to 9223372036854775807; `corvane intrinsic universal_integer

  -- function "=" (anonymous, anonymous: universal_integer) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: universal_integer) return BOOLEAN;
  -- function "<" (anonymous, anonymous: universal_integer) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: universal_integer) return BOOLEAN;
  -- function ">" (anonymous, anonymous: universal_integer) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: universal_integer) return BOOLEAN;
  -- function "+" (anonymous: universal_integer) return universal_integer;
  -- function "-" (anonymous: universal_integer) return universal_integer;
  -- function "abs" (anonymous: universal_integer) return universal_integer;
  -- function "+" (anonymous, anonymous: universal_integer) return universal_integer;
  -- function "-" (anonymous, anonymous: universal_integer) return universal_integer;
  -- function "*" (anonymous, anonymous: universal_integer) return universal_integer;
  -- function "/" (anonymous, anonymous: universal_integer) return universal_integer;
  -- function "mod" (anonymous, anonymous: universal_integer) return universal_integer;
  -- function "rem" (anonymous, anonymous: universal_integer) return universal_integer;
  -- function "**" (anonymous: universal_integer; anonymous: INTEGER) return universal_integer;
  -- function MINIMUM (L, R: universal_integer) return universal_integer;
  -- function MAXIMUM (L, R: universal_integer) return universal_integer;

  type universal_real is range -1.7976931348623157e+308 to 1.7976931348623157e+308; `corvane intrinsic universal_real

  -- function "=" (anonymous, anonymous: universal_real) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: universal_real) return BOOLEAN;
  -- function "<" (anonymous, anonymous: universal_real) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: universal_real) return BOOLEAN;
  -- function ">" (anonymous, anonymous: universal_real) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: universal_real) return BOOLEAN;
  -- function "+" (anonymous: universal_real) return universal_real;
  -- function "-" (anonymous: universal_real) return universal_real;
  -- function "abs" (anonymous: universal_real) return universal_real;
  -- function "+" (anonymous, anonymous: universal_real) return universal_real;
  -- function "-" (anonymous, anonymous: universal_real) return universal_real;
  -- function "*" (anonymous, anonymous: universal_real) return universal_real;
  -- function "/" (anonymous, anonymous: universal_real) return universal_real;
  -- function "**" (anonymous: universal_real; anonymous: INTEGER) return universal_real;
  -- function "*" (anonymous: universal_real; anonymous: universal_integer) return universal_real;
  -- function "*" (anonymous: universal_integer; anonymous: universal_real) return universal_real;
  -- function "/" (anonymous: universal_real; anonymous: universal_integer) return universal_real;
  -- function MINIMUM (L, R: universal_real) return universal_real;
  -- function MAXIMUM (L, R: universal_real) return universal_real;

  -- Predefined numeric types:

  type INTEGER is range -2147483648 to 2147483647; `corvane intrinsic integer

  -- function "=" (anonymous, anonymous: INTEGER) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: INTEGER) return BOOLEAN;
  -- function "<" (anonymous, anonymous: INTEGER) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: INTEGER) return BOOLEAN;
  -- function ">" (anonymous, anonymous: INTEGER) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: INTEGER) return BOOLEAN;
  -- function "+" (anonymous: INTEGER) return INTEGER;
  -- function "-" (anonymous: INTEGER) return INTEGER;
  -- function "abs" (anonymous: INTEGER) return INTEGER;
  -- function "+" (anonymous, anonymous: INTEGER) return INTEGER;
  -- function "-" (anonymous, anonymous: INTEGER) return INTEGER;
  -- function "*" (anonymous, anonymous: INTEGER) return INTEGER;
  -- function "/" (anonymous, anonymous: INTEGER) return INTEGER;
  -- function "mod" (anonymous, anonymous: INTEGER) return INTEGER;
  -- function "rem" (anonymous, anonymous: INTEGER) return INTEGER;
  -- function "**" (anonymous: INTEGER; anonymous: INTEGER) return INTEGER;
  -- function MINIMUM (L, R: INTEGER) return INTEGER;
  -- function MAXIMUM (L, R: INTEGER) return INTEGER;

  type REAL is range -1.7976931348623157e+308 to 1.7976931348623157e+308; `corvane intrinsic real

  -- function "=" (anonymous, anonymous: REAL) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: REAL) return BOOLEAN;
  -- function "<" (anonymous, anonymous: REAL) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: REAL) return BOOLEAN;
  -- function ">" (anonymous, anonymous: REAL) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: REAL) return BOOLEAN;
  -- function "+" (anonymous: REAL) return REAL;
  -- function "-" (anonymous: REAL) return REAL;
  -- function "abs" (anonymous: REAL) return REAL;
  -- function "+" (anonymous, anonymous: REAL) return REAL;
  -- function "-" (anonymous, anonymous: REAL) return REAL;
  -- function "*" (anonymous, anonymous: REAL) return REAL;
  -- function "/" (anonymous, anonymous: REAL) return REAL;
  -- function "**" (anonymous: REAL; anonymous: INTEGER) return REAL;
  -- function MINIMUM (L, R: REAL) return REAL;
  -- function MAXIMUM (L, R: REAL) return REAL;

  -- Predefined type TIME:

  type TIME is range -9223372036854775808 to 9223372036854775807 `corvane intrinsic time
    units
      fs;             -- femtosecond
      ps = 1000 fs;   -- picosecond
      ns = 1000 ps;   -- nanosecond
      us = 1000 ns;   -- microsecond
      ms = 1000 us;   -- millisecond
      sec = 1000 ms;  -- second
      min = 60 sec;   -- minute
      hr = 60 min;    -- hour
    end units;

  -- function "=" (anonymous, anonymous: TIME) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: TIME) return BOOLEAN;
  -- function "<" (anonymous, anonymous: TIME) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: TIME) return BOOLEAN;
  -- function ">" (anonymous, anonymous: TIME) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: TIME) return BOOLEAN;
  -- function "+" (anonymous: TIME) return TIME;
  -- function "-" (anonymous: TIME) return TIME;
  -- function "abs" (anonymous: TIME) return TIME;
  -- function "+" (anonymous, anonymous: TIME) return TIME;
  -- function "-" (anonymous, anonymous: TIME) return TIME;
  -- function "*" (anonymous: TIME; anonymous: INTEGER) return TIME;
  -- function "*" (anonymous: TIME; anonymous: REAL) return TIME;
  -- function "*" (anonymous: INTEGER; anonymous: TIME) return TIME;
  -- function "*" (anonymous: REAL; anonymous: TIME) return TIME;
  -- function "/" (anonymous: TIME; anonymous: INTEGER) return TIME;
  -- function "/" (anonymous: TIME; anonymous: REAL) return TIME;
  -- function "/" (anonymous, anonymous: TIME) return universal_integer;
  -- function "mod" (anonymous, anonymous: TIME) return TIME;
  -- function "rem" (anonymous, anonymous: TIME) return TIME;
  -- function MINIMUM (L, R: TIME) return TIME;
  -- function MAXIMUM (L, R: TIME) return TIME;

  subtype DELAY_LENGTH is TIME range 0 fs to TIME'HIGH; `corvane intrinsic delay_length

  -- A function that returns the current simulation time, Tc:

  impure function NOW return DELAY_LENGTH; `corvane intrinsic now

  -- Predefined numeric subtypes:

  subtype NATURAL is INTEGER range 0 to INTEGER'HIGH; `corvane intrinsic natural

  subtype POSITIVE is INTEGER range 1 to INTEGER'HIGH; `corvane intrinsic positive

  -- Predefined array types:

  type STRING is array (POSITIVE range <>) of CHARACTER; `corvane intrinsic string

  -- function "=" (anonymous, anonymous: STRING) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: STRING) return BOOLEAN;
  -- function "<" (anonymous, anonymous: STRING) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: STRING) return BOOLEAN;
  -- function ">" (anonymous, anonymous: STRING) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: STRING) return BOOLEAN;
  -- function "&" (anonymous: STRING; anonymous: STRING) return STRING;
  -- function "&" (anonymous: STRING; anonymous: CHARACTER) return STRING;
  -- function "&" (anonymous: CHARACTER; anonymous: STRING) return STRING;
  -- function "&" (anonymous: CHARACTER; anonymous: CHARACTER) return STRING;
  -- function MINIMUM (L, R: STRING) return STRING;
  -- function MAXIMUM (L, R: STRING) return STRING;
  -- function MINIMUM (L: STRING) return CHARACTER;
  -- function MAXIMUM (L: STRING) return CHARACTER;

  type BOOLEAN_VECTOR is array (NATURAL range <>) of BOOLEAN; `corvane intrinsic boolean_vector

  -- The logical, shift, relational and concatenation operators, the reduction operators "and",
  -- "or", "nand", "nor", "xor" and "xnor", and MINIMUM and MAXIMUM, as for BIT_VECTOR below with
  -- BOOLEAN in place of BIT.

  type BIT_VECTOR is array (NATURAL range <>) of BIT; `corvane intrinsic bit_vector

  -- function "and" (anonymous, anonymous: BIT_VECTOR) return BIT_VECTOR;
  -- function "or" (anonymous, anonymous: BIT_VECTOR) return BIT_VECTOR;
  -- function "nand" (anonymous, anonymous: BIT_VECTOR) return BIT_VECTOR;
  -- function "nor" (anonymous, anonymous: BIT_VECTOR) return BIT_VECTOR;
  -- function "xor" (anonymous, anonymous: BIT_VECTOR) return BIT_VECTOR;
  -- function "xnor" (anonymous, anonymous: BIT_VECTOR) return BIT_VECTOR;
  -- function "not" (anonymous: BIT_VECTOR) return BIT_VECTOR;
  -- The same six binary operators with one operand of type BIT, in either position.
  -- function "and" (anonymous: BIT_VECTOR) return BIT;
  -- function "or" (anonymous: BIT_VECTOR) return BIT;
  -- function "nand" (anonymous: BIT_VECTOR) return BIT;
  -- function "nor" (anonymous: BIT_VECTOR) return BIT;
  -- function "xor" (anonymous: BIT_VECTOR) return BIT;
  -- function "xnor" (anonymous: BIT_VECTOR) return BIT;
  -- function "sll" (anonymous: BIT_VECTOR; anonymous: INTEGER) return BIT_VECTOR;
  -- function "srl" (anonymous: BIT_VECTOR; anonymous: INTEGER) return BIT_VECTOR;
  -- function "sla" (anonymous: BIT_VECTOR; anonymous: INTEGER) return BIT_VECTOR;
  -- function "sra" (anonymous: BIT_VECTOR; anonymous: INTEGER) return BIT_VECTOR;
  -- function "rol" (anonymous: BIT_VECTOR; anonymous: INTEGER) return BIT_VECTOR;
  -- function "ror" (anonymous: BIT_VECTOR; anonymous: INTEGER) return BIT_VECTOR;
  -- function "=" (anonymous, anonymous: BIT_VECTOR) return BOOLEAN;
  -- function "/=" (anonymous, anonymous: BIT_VECTOR) return BOOLEAN;
  -- function "<" (anonymous, anonymous: BIT_VECTOR) return BOOLEAN;
  -- function "<=" (anonymous, anonymous: BIT_VECTOR) return BOOLEAN;
  -- function ">" (anonymous, anonymous: BIT_VECTOR) return BOOLEAN;
  -- function ">=" (anonymous, anonymous: BIT_VECTOR) return BOOLEAN;
  -- function "?=" (anonymous, anonymous: BIT_VECTOR) return BIT;
  -- function "?/=" (anonymous, anonymous: BIT_VECTOR) return BIT;
  -- function "&" (anonymous: BIT_VECTOR; anonymous: BIT_VECTOR) return BIT_VECTOR;
  -- function "&" (anonymous: BIT_VECTOR; anonymous: BIT) return BIT_VECTOR;
  -- function "&" (anonymous: BIT; anonymous: BIT_VECTOR) return BIT_VECTOR;
  -- function "&" (anonymous: BIT; anonymous: BIT) return BIT_VECTOR;
  -- function MINIMUM (L, R: BIT_VECTOR) return BIT_VECTOR;
  -- function MAXIMUM (L, R: BIT_VECTOR) return BIT_VECTOR;
  -- function MINIMUM (L: BIT_VECTOR) return BIT;
  -- function MAXIMUM (L: BIT_VECTOR) return BIT;
  -- function TO_STRING (VALUE: BIT_VECTOR) return STRING;
  -- alias TO_BSTRING is TO_STRING [BIT_VECTOR return STRING];
  -- alias TO_BINARY_STRING is TO_STRING [BIT_VECTOR return STRING];
  -- function TO_OSTRING (VALUE: BIT_VECTOR) return STRING;
  -- alias TO_OCTAL_STRING is TO_OSTRING [BIT_VECTOR return STRING];
  -- function TO_HSTRING (VALUE: BIT_VECTOR) return STRING;
  -- alias TO_HEX_STRING is TO_HSTRING [BIT_VECTOR return STRING];

  type INTEGER_VECTOR is array (NATURAL range <>) of INTEGER; `corvane intrinsic integer_vector

  -- The relational and concatenation operators, and MINIMUM and MAXIMUM of two vectors and of the
  -- elements of one vector.

  type REAL_VECTOR is array (NATURAL range <>) of REAL; `corvane intrinsic real_vector

  -- "=", "/=", the concatenation operators, and MINIMUM and MAXIMUM of the elements of one vector.

  type TIME_VECTOR is array (NATURAL range <>) of TIME; `corvane intrinsic time_vector

  -- "=", "/=", the concatenation operators, and MINIMUM and MAXIMUM of the elements of one vector.

  -- The predefined types for opening files:

  type FILE_OPEN_KIND is ( `corvane intrinsic file_open_kind
    READ_MODE,    -- Resulting access mode is read-only.
    WRITE_MODE,   -- Resulting access mode is write-only.
    APPEND_MODE   -- Resulting access mode is write-only; information is appended to the end of the
                  -- existing file.
  );

  -- The relational operators and MINIMUM and MAXIMUM, as for SEVERITY_LEVEL.

  type FILE_OPEN_STATUS is ( `corvane intrinsic file_open_status
    OPEN_OK,       -- File open was successful.
    STATUS_ERROR,  -- File object was already open.
    NAME_ERROR,    -- External file not found or inaccessible.
    MODE_ERROR     -- Could not open file with requested access mode.
  );

  -- The relational operators and MINIMUM and MAXIMUM, as for SEVERITY_LEVEL.

  -- The 'FOREIGN attribute:

  attribute FOREIGN: STRING; `corvane intrinsic foreign

  -- TO_STRING (VALUE: T) return STRING for every scalar type T above, TO_STRING (VALUE: REAL;
  -- DIGITS: NATURAL), TO_STRING (VALUE: REAL; FORMAT: STRING) and TO_STRING (VALUE: TIME; UNIT:
  -- TIME), all returning STRING.

end STANDARD;
