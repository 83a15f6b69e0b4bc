-- Package body of TEXTIO of library STD (IEEE Std 1076-2008, clause 16.4).
-- Lines are kept with ascending index ranges starting at 1; reading removes the characters read from
-- the front of the line, writing appends at its end. A READ without a GOOD parameter that finds no value
-- fails an assertion of severity FAILURE, which ends the run unless the assertion level lets it pass.

package body TEXTIO is

  -- Reads characters of the next line of F into STR until a line feed (which is stored too), the end of
  -- the file, or a full STR; LEN is the number stored. Characters that did not fit stay for the next
  -- call. The simulator carries out the calls.
  procedure TEXTIO_UNTRUNCATED_READ (file F: TEXT; STR: out STRING; LEN: out NATURAL); `corvane intrinsic textio_untruncated_read

  -- Writes VALUE as WRITE writes it with DIGITS => NDIGITS to the left part of S and its length to LEN.
  -- The simulator carries out the calls.
  procedure TEXTIO_WRITE_REAL (S: out STRING; LEN: out NATURAL; VALUE: in REAL; NDIGITS: in NATURAL); `corvane intrinsic textio_write_real

  -- The REAL denoted by a decimal literal with an optional sign, as READ scans it.
  function TEXTIO_READ_REAL (S: STRING) return REAL; `corvane intrinsic textio_read_real

  procedure TEXTIO_UNTRUNCATED_READ (file F: TEXT; STR: out STRING; LEN: out NATURAL) is
    variable n: NATURAL;
  begin
    READ(F, STR, n);
    if n > STR'length then
      LEN := STR'length;
    else
      LEN := n;
    end if;
  end procedure TEXTIO_UNTRUNCATED_READ;

  procedure TEXTIO_WRITE_REAL (S: out STRING; LEN: out NATURAL; VALUE: in REAL; NDIGITS: in NATURAL) is
    constant TEXT_FORM: STRING := TO_STRING(VALUE, NDIGITS);
  begin
    S(S'left to S'left + TEXT_FORM'length - 1) := TEXT_FORM;
    LEN := TEXT_FORM'length;
  end procedure TEXTIO_WRITE_REAL;

  function TEXTIO_READ_REAL (S: STRING) return REAL is
  begin
    return REAL'VALUE(S);
  end function TEXTIO_READ_REAL;

  -- Helpers for scanning lines.

  constant NBSP: CHARACTER := CHARACTER'VAL(160);

  function IS_WHITESPACE (C: CHARACTER) return BOOLEAN is
  begin
    return C = ' ' or C = NBSP or C = HT;
  end function IS_WHITESPACE;

  function IS_DIGIT (C: CHARACTER) return BOOLEAN is
  begin
    return C >= '0' and C <= '9';
  end function IS_DIGIT;

  function IS_LETTER (C: CHARACTER) return BOOLEAN is
  begin
    return (C >= 'a' and C <= 'z') or (C >= 'A' and C <= 'Z');
  end function IS_LETTER;

  function TO_LOWER (C: CHARACTER) return CHARACTER is
  begin
    if C >= 'A' and C <= 'Z' then
      return CHARACTER'VAL(CHARACTER'POS(C) + 32);
    end if;
    return C;
  end function TO_LOWER;

  -- The character at offset I (0 for the leftmost) of a line.
  function AT_OFFSET (L: STRING; I: NATURAL) return CHARACTER is
  begin
    if L'ascending then
      return L(L'left + I);
    else
      return L(L'left - I);
    end if;
  end function AT_OFFSET;

  -- Whether the word that ends before offset I goes on there as an identifier does (a letter or digit,
  -- or an underscore before one), so that it is another word: "ns1" and "true_x" name no unit or literal.
  function WORD_CONTINUES (L: STRING; I: NATURAL) return BOOLEAN is
    variable c: CHARACTER;
  begin
    if I >= L'length then
      return FALSE;
    end if;
    c := AT_OFFSET(L, I);
    if IS_LETTER(c) or IS_DIGIT(c) then
      return TRUE;
    end if;
    return c = '_' and I + 1 < L'length and (IS_LETTER(AT_OFFSET(L, I + 1)) or IS_DIGIT(AT_OFFSET(L, I + 1)));
  end function WORD_CONTINUES;

  -- Offset of the first character at or after offset I that is not whitespace. The scans of a line run
  -- as loops over its offsets, which need no yield point.
  function SKIP_WHITESPACE (L: STRING; I: NATURAL) return NATURAL is
    variable at: NATURAL := I;
    variable c: CHARACTER;
  begin
    for offset in I to L'length - 1 loop
      if L'ascending then
        c := L(L'left + offset);
      else
        c := L(L'left - offset);
      end if;
      exit when c /= ' ' and c /= NBSP and c /= HT;
      at := offset + 1;
    end loop;
    return at;
  end function SKIP_WHITESPACE;

  -- The padding of justified fields up to this width.
  constant SPACES: STRING(1 to 80) := (others => ' ');

  -- Removes the first N characters of the line.
  procedure CONSUME (L: inout LINE; N: NATURAL) is
    variable rest: LINE;
  begin
    if N = 0 then
      return;
    end if;
    rest := new STRING(1 to L'length - N);
    if L'ascending then
      rest.all := L(L'left + N to L'right);
    else
      rest.all := L(L'left - N downto L'right);
    end if;
    DEALLOCATE(L);
    L := rest;
  end procedure CONSUME;

  -- Appends S at the end of the line, padded with spaces to FIELD characters on the side away from
  -- JUSTIFIED. The new line ranges from 1 upwards: it is the concatenation of the line, S and its padding
  -- when the line has such bounds, S itself or its padding and S on an empty line when they have; else it
  -- is filled with the old characters, the padding and S.
  procedure APPEND (L: inout LINE; S: STRING; JUSTIFIED: SIDE := RIGHT; FIELD: WIDTH := 0) is
    variable longer: LINE;
    variable old_length: NATURAL := 0;
    variable pad: NATURAL := 0;
    variable at: NATURAL;
  begin
    if L /= null then
      old_length := L'length;
    end if;
    if FIELD > S'length then
      pad := FIELD - S'length;
    end if;
    if old_length > 0 and L'ascending and L'left = 1 then
      if pad = 0 then
        longer := new STRING'(L.all & S);
      elsif pad > SPACES'length then
        longer := new STRING'(L.all & JUSTIFY(S, JUSTIFIED, FIELD));
      elsif JUSTIFIED = RIGHT then
        longer := new STRING'(L.all & SPACES(1 to pad) & S);
      else
        longer := new STRING'(L.all & S & SPACES(1 to pad));
      end if;
    elsif old_length = 0 and pad = 0 and S'ascending and S'left = 1 then
      longer := new STRING'(S);
    elsif old_length = 0 and pad > 0 and pad <= SPACES'length and JUSTIFIED = RIGHT then
      longer := new STRING'(SPACES(1 to pad) & S);
    else
      longer := new STRING(1 to old_length + pad + S'length);
      if old_length > 0 then
        longer(1 to old_length) := L.all;
      end if;
      at := old_length + 1;
      if pad > 0 and JUSTIFIED = RIGHT then
        longer(at to at + pad - 1) := (others => ' ');
        at := at + pad;
      end if;
      longer(at to at + S'length - 1) := S;
      if pad > 0 and JUSTIFIED = LEFT then
        longer(at + S'length to longer'high) := (others => ' ');
      end if;
    end if;
    -- S may be the line itself.
    if L /= null then
      DEALLOCATE(L);
    end if;
    L := longer;
  end procedure APPEND;

  -- Digits of a based field: value of C in base 2, 8 or 16, or -1 when C is not such a digit.
  function DIGIT_VALUE (C: CHARACTER; BASE: POSITIVE) return INTEGER is
    variable v: INTEGER;
  begin
    case C is
      when '0' to '9' => v := CHARACTER'POS(C) - CHARACTER'POS('0');
      when 'a' to 'f' => v := CHARACTER'POS(C) - CHARACTER'POS('a') + 10;
      when 'A' to 'F' => v := CHARACTER'POS(C) - CHARACTER'POS('A') + 10;
      when others => return -1;
    end case;
    if v >= BASE then
      return -1;
    end if;
    return v;
  end function DIGIT_VALUE;

  -- Reads VALUE'length bits written as digits of BITS_PER_DIGIT bits each (1, 3 or 4), after optional
  -- whitespace; single underscores may separate digits. Bits beyond VALUE'length in the first digit
  -- must be zero.
  procedure READ_BASED (L: inout LINE; VALUE: out BIT_VECTOR; GOOD: out BOOLEAN; BITS_PER_DIGIT: POSITIVE) is
    constant BASE: POSITIVE := 2 ** BITS_PER_DIGIT;
    constant DIGITS: NATURAL := (VALUE'length + BITS_PER_DIGIT - 1) / BITS_PER_DIGIT;
    constant EXTRA: NATURAL := DIGITS * BITS_PER_DIGIT - VALUE'length;
    variable bits: BIT_VECTOR(0 to DIGITS * BITS_PER_DIGIT - 1);
    variable at: NATURAL;
    variable count: NATURAL := 0;
    variable d: INTEGER;
    variable c: CHARACTER;
    variable last_was_digit: BOOLEAN := FALSE;
  begin
    GOOD := FALSE;
    if L = null then
      return;
    end if;
    at := SKIP_WHITESPACE(L.all, 0);
    for offset in at to L'length - 1 loop
      exit when count = DIGITS;
      if L'ascending then
        c := L(L'left + offset);
      else
        c := L(L'left - offset);
      end if;
      if c = '_' then
        if not last_was_digit then
          return;
        end if;
        last_was_digit := FALSE;
      else
        d := DIGIT_VALUE(c, BASE);
        if d < 0 then
          return;
        end if;
        -- The digit's bits, the lowest last.
        for b in count * BITS_PER_DIGIT + BITS_PER_DIGIT - 1 downto count * BITS_PER_DIGIT loop
          bits(b) := BIT'VAL(d mod 2);
          d := d / 2;
        end loop;
        count := count + 1;
        last_was_digit := TRUE;
      end if;
      at := offset + 1;
    end loop;
    if count < DIGITS then
      return;
    end if;
    for b in 0 to EXTRA - 1 loop
      if bits(b) /= '0' then
        return;
      end if;
    end loop;
    VALUE := bits(EXTRA to bits'high);
    CONSUME(L, at);
    GOOD := TRUE;
  end procedure READ_BASED;

  -- Moves AT past the digits at AT, single underscores between two digits included; GROUPED becomes true
  -- when it takes an underscore.
  procedure SKIP_DIGITS (L: STRING; AT: inout NATURAL; GROUPED: inout BOOLEAN) is
    variable i: NATURAL := AT;
    variable c: CHARACTER;
  begin
    for offset in AT to L'length - 1 loop
      c := AT_OFFSET(L, offset);
      if c = '_' and offset > AT and offset + 1 < L'length and IS_DIGIT(AT_OFFSET(L, offset + 1)) then
        GROUPED := TRUE;
      elsif not IS_DIGIT(c) then
        exit;
      end if;
      i := offset + 1;
    end loop;
    AT := i;
  end procedure SKIP_DIGITS;

  -- Scans the decimal literal (optional sign, digits, optional fraction and exponent; digits may be
  -- grouped by single underscores) at offset I: N is its length, 0 when there is none or a point or an
  -- exponent mark after the digits starts no fraction or exponent ("1." and "1.5e+" are no literals),
  -- GROUPED tells whether it holds an underscore and POINTED whether it has a fraction.
  procedure SCAN_LITERAL (L: STRING; I: NATURAL; N: out NATURAL; GROUPED, POINTED: out BOOLEAN) is
    variable at: NATURAL := I;
    variable mark: NATURAL;
    variable underscores: BOOLEAN := FALSE;
  begin
    N := 0;
    GROUPED := FALSE;
    POINTED := FALSE;
    if at < L'length and (AT_OFFSET(L, at) = '-' or AT_OFFSET(L, at) = '+') then
      at := at + 1;
    end if;
    mark := at;
    SKIP_DIGITS(L, at, underscores);
    if at = mark then
      return;
    end if;
    if at < L'length and AT_OFFSET(L, at) = '.' then
      if at + 1 = L'length or not IS_DIGIT(AT_OFFSET(L, at + 1)) then
        return;
      end if;
      at := at + 1;
      SKIP_DIGITS(L, at, underscores);
      POINTED := TRUE;
    end if;
    if at < L'length and (AT_OFFSET(L, at) = 'e' or AT_OFFSET(L, at) = 'E') then
      mark := at + 1;
      if mark < L'length and (AT_OFFSET(L, mark) = '-' or AT_OFFSET(L, mark) = '+') then
        mark := mark + 1;
      end if;
      if mark = L'length or not IS_DIGIT(AT_OFFSET(L, mark)) then
        return;
      end if;
      at := mark;
      SKIP_DIGITS(L, at, underscores);
    end if;
    N := at - I;
    GROUPED := underscores;
  end procedure SCAN_LITERAL;

  -- The REAL of the decimal literal S, as READ scans it; IN_RANGE is false, and VALUE is left alone, when
  -- the literal lies outside the range of REAL.
  procedure SCANNED_REAL (S: STRING; VALUE: out REAL; IN_RANGE: out BOOLEAN) is
    -- A literal beyond REAL'HIGH reads as an infinity, which no REAL object may hold.
    constant FITS: BOOLEAN := abs TEXTIO_READ_REAL(S) <= REAL'HIGH;
  begin
    IN_RANGE := FITS;
    if FITS then
      VALUE := TEXTIO_READ_REAL(S);
    end if;
  end procedure SCANNED_REAL;

  -- S without its underscores.
  function WITHOUT_UNDERSCORES (S: STRING) return STRING is
    variable result: STRING(1 to S'length);
    variable n: NATURAL := 0;
  begin
    for i in S'range loop
      if S(i) /= '_' then
        n := n + 1;
        result(n) := S(i);
      end if;
    end loop;
    return result(1 to n);
  end function WITHOUT_UNDERSCORES;

  -- The characters of the line from offset I, N of them.
  function SLICE (L: STRING; I, N: NATURAL) return STRING is
  begin
    if L'ascending then
      return L(L'left + I to L'left + I + N - 1);
    else
      return L(L'left - I downto L'left - I - N + 1);
    end if;
  end function SLICE;

  -- The literal S of a TIME's amount as 'VALUE takes it: an exponent of an integer is never negative, so
  -- "1e-3" becomes "1.0e-3".
  function AMOUNT_LITERAL (S: STRING; POINTED: BOOLEAN) return STRING is
  begin
    if not POINTED then
      for i in S'range loop
        if (S(i) = 'e' or S(i) = 'E') and i < S'right and S(i + 1) = '-' then
          return S(S'left to i - 1) & ".0" & S(i to S'right);
        end if;
      end loop;
    end if;
    return S;
  end function AMOUNT_LITERAL;

  -- Text I/O subprograms.

  function JUSTIFY (VALUE: STRING; JUSTIFIED: SIDE := RIGHT; FIELD: WIDTH := 0) return STRING is
    constant PAD: STRING(1 to FIELD - MINIMUM(FIELD, VALUE'length)) := (others => ' ');
  begin
    if PAD'length = 0 then
      return VALUE;
    elsif JUSTIFIED = RIGHT then
      return PAD & VALUE;
    else
      return VALUE & PAD;
    end if;
  end function JUSTIFY;

  procedure READLINE (file F: TEXT; L: inout LINE) is
    variable chunk: STRING(1 to 256);
    variable n: NATURAL;
    variable used: NATURAL;
    variable longer: LINE;
  begin
    if L /= null then
      DEALLOCATE(L);
    end if;
    TEXTIO_UNTRUNCATED_READ(F, chunk, n);
    if n > 0 and chunk(n) = LF then
      L := new STRING'(chunk(1 to n - 1));
      return;
    end if;
    L := new STRING'(chunk(1 to n));
    if n < chunk'length then
      return;
    end if;
    -- A longer line is read into a buffer that doubles as it fills, so that each character is copied only a
    -- few times however long the line is.
    used := n;
    loop
      if used = L'length then
        assert used < NATURAL'high report "READLINE: the line is longer than a STRING can be" severity failure;
        if used > NATURAL'high / 2 then
          longer := new STRING(1 to NATURAL'high);
        else
          longer := new STRING(1 to 2 * used);
        end if;
        longer(1 to used) := L.all;
        DEALLOCATE(L);
        L := longer;
      end if;
      -- A last line that fills the buffer exactly ends with the file.
      exit when ENDFILE(F);
      TEXTIO_UNTRUNCATED_READ(F, L(used + 1 to L'length), n);
      used := used + n;
      exit when n = 0;
      if L(used) = LF then
        used := used - 1;
        exit;
      end if;
      exit when used < L'length;
    end loop;
    if used < L'length then
      longer := new STRING'(L(1 to used));
      DEALLOCATE(L);
      L := longer;
    end if;
  end procedure READLINE;

  procedure READ (L: inout LINE; VALUE: out BIT; GOOD: out BOOLEAN) is
    variable at: NATURAL;
  begin
    GOOD := FALSE;
    if L = null then
      return;
    end if;
    at := SKIP_WHITESPACE(L.all, 0);
    if at < L'length and (AT_OFFSET(L.all, at) = '0' or AT_OFFSET(L.all, at) = '1') then
      if AT_OFFSET(L.all, at) = '0' then
        VALUE := '0';
      else
        VALUE := '1';
      end if;
      CONSUME(L, at + 1);
      GOOD := TRUE;
    end if;
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out BIT) is
    variable good: BOOLEAN;
  begin
    READ(L, VALUE, good);
    assert good report "READ(BIT): no bit value at the start of the line" severity FAILURE;
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out BIT_VECTOR; GOOD: out BOOLEAN) is
  begin
    READ_BASED(L, VALUE, GOOD, 1);
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out BIT_VECTOR) is
    variable good: BOOLEAN;
  begin
    READ_BASED(L, VALUE, good, 1);
    assert good report "READ(BIT_VECTOR): no bit vector value at the start of the line" severity FAILURE;
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out BOOLEAN; GOOD: out BOOLEAN) is
    variable at: NATURAL;
    variable stop: NATURAL;
  begin
    GOOD := FALSE;
    if L = null then
      return;
    end if;
    at := SKIP_WHITESPACE(L.all, 0);
    stop := at;
    for offset in at to L'length - 1 loop
      exit when offset - at = 6 or not IS_LETTER(AT_OFFSET(L.all, offset));
      stop := offset + 1;
    end loop;
    if stop - at >= 4 and not WORD_CONTINUES(L.all, stop) then
      if stop - at = 4 and TO_LOWER(AT_OFFSET(L.all, at)) = 't' and TO_LOWER(AT_OFFSET(L.all, at + 1)) = 'r'
          and TO_LOWER(AT_OFFSET(L.all, at + 2)) = 'u' and TO_LOWER(AT_OFFSET(L.all, at + 3)) = 'e' then
        VALUE := TRUE;
        CONSUME(L, stop);
        GOOD := TRUE;
      elsif stop - at = 5 and TO_LOWER(AT_OFFSET(L.all, at)) = 'f' and TO_LOWER(AT_OFFSET(L.all, at + 1)) = 'a'
          and TO_LOWER(AT_OFFSET(L.all, at + 2)) = 'l' and TO_LOWER(AT_OFFSET(L.all, at + 3)) = 's'
          and TO_LOWER(AT_OFFSET(L.all, at + 4)) = 'e' then
        VALUE := FALSE;
        CONSUME(L, stop);
        GOOD := TRUE;
      end if;
    end if;
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out BOOLEAN) is
    variable good: BOOLEAN;
  begin
    READ(L, VALUE, good);
    assert good report "READ(BOOLEAN): no boolean value at the start of the line" severity FAILURE;
  end procedure READ;

  -- Callers read lines a character at a time (std_logic_1164's reads do), so the shorter line is made here
  -- as CONSUME makes it, without the call.
  procedure READ (L: inout LINE; VALUE: out CHARACTER; GOOD: out BOOLEAN) is
    variable rest: LINE;
  begin
    if L = null or L'length = 0 then
      GOOD := FALSE;
      return;
    end if;
    VALUE := L(L'left);
    rest := new STRING(1 to L'length - 1);
    if L'ascending then
      rest.all := L(L'left + 1 to L'right);
    else
      rest.all := L(L'left - 1 downto L'right);
    end if;
    DEALLOCATE(L);
    L := rest;
    GOOD := TRUE;
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out CHARACTER) is
    variable good: BOOLEAN;
  begin
    READ(L, VALUE, good);
    assert good report "READ(CHARACTER): the line is empty" severity FAILURE;
  end procedure READ;

  -- Scans the integer at offset I of a line (an optional sign and digits, grouped by single underscores):
  -- STOP is the offset after it, I when there is none or it lies outside INTEGER, and VALUE its value.
  procedure SCAN_INTEGER (L: STRING; I: NATURAL; VALUE: out INTEGER; STOP: out NATURAL) is
    variable at: NATURAL := I;
    variable negative: BOOLEAN := FALSE;
    variable magnitude: INTEGER := 0;
    variable d: INTEGER;
    variable c: CHARACTER;
    variable digits_seen: BOOLEAN := FALSE;
    variable last_was_digit: BOOLEAN := FALSE;
  begin
    STOP := I;
    if at < L'length and (AT_OFFSET(L, at) = '-' or AT_OFFSET(L, at) = '+') then
      negative := AT_OFFSET(L, at) = '-';
      at := at + 1;
    end if;
    for offset in at to L'length - 1 loop
      if L'ascending then
        c := L(L'left + offset);
      else
        c := L(L'left - offset);
      end if;
      if c = '_' and last_was_digit and offset + 1 < L'length and IS_DIGIT(AT_OFFSET(L, offset + 1)) then
        last_was_digit := FALSE;
      elsif c >= '0' and c <= '9' then
        d := CHARACTER'POS(c) - CHARACTER'POS('0');
        -- Accumulate as a negative number, which holds INTEGER'LOW too.
        if magnitude < (INTEGER'LOW + d) / 10 then
          return;
        end if;
        magnitude := magnitude * 10 - d;
        digits_seen := TRUE;
        last_was_digit := TRUE;
      else
        exit;
      end if;
      at := offset + 1;
    end loop;
    if not digits_seen then
      return;
    end if;
    if negative then
      VALUE := magnitude;
    elsif magnitude = INTEGER'LOW then
      return;
    else
      VALUE := -magnitude;
    end if;
    STOP := at;
  end procedure SCAN_INTEGER;

  procedure READ (L: inout LINE; VALUE: out INTEGER; GOOD: out BOOLEAN) is
    variable at: NATURAL;
    variable stop: NATURAL;
    variable scanned: INTEGER;
  begin
    GOOD := FALSE;
    if L = null then
      return;
    end if;
    at := SKIP_WHITESPACE(L.all, 0);
    SCAN_INTEGER(L.all, at, scanned, stop);
    if stop = at then
      return;
    end if;
    VALUE := scanned;
    CONSUME(L, stop);
    GOOD := TRUE;
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out INTEGER) is
    variable good: BOOLEAN;
  begin
    READ(L, VALUE, good);
    assert good report "READ(INTEGER): no integer value at the start of the line" severity FAILURE;
  end procedure READ;

  -- READ of a REAL: GOOD tells whether a value was read; IN_RANGE is false when the line starts with a
  -- real literal outside the range of REAL, which is then not read.
  procedure READ_REAL (L: inout LINE; VALUE: out REAL; GOOD: out BOOLEAN; IN_RANGE: out BOOLEAN) is
    variable at: NATURAL;
    variable n: NATURAL;
    variable grouped: BOOLEAN;
    variable pointed: BOOLEAN;
    variable in_range_read: BOOLEAN;
  begin
    GOOD := FALSE;
    IN_RANGE := TRUE;
    if L = null then
      return;
    end if;
    at := SKIP_WHITESPACE(L.all, 0);
    SCAN_LITERAL(L.all, at, n, grouped, pointed);
    -- A REAL is written as a real literal, with a point: "10" is an integer.
    if n = 0 or not pointed then
      return;
    elsif grouped then
      SCANNED_REAL(WITHOUT_UNDERSCORES(SLICE(L.all, at, n)), VALUE, in_range_read);
    else
      SCANNED_REAL(SLICE(L.all, at, n), VALUE, in_range_read);
    end if;
    IN_RANGE := in_range_read;
    if not in_range_read then
      return;
    end if;
    CONSUME(L, at + n);
    GOOD := TRUE;
  end procedure READ_REAL;

  procedure READ (L: inout LINE; VALUE: out REAL; GOOD: out BOOLEAN) is
    variable in_range: BOOLEAN;
  begin
    READ_REAL(L, VALUE, GOOD, in_range);
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out REAL) is
    variable good: BOOLEAN;
    variable in_range: BOOLEAN;
  begin
    READ_REAL(L, VALUE, good, in_range);
    assert in_range report "READ(REAL): the real value at the start of the line is outside the range of REAL"
      severity FAILURE;
    assert good or not in_range report "READ(REAL): no real value at the start of the line" severity FAILURE;
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out STRING; GOOD: out BOOLEAN) is
  begin
    GOOD := FALSE;
    if L = null or L'length < VALUE'length then
      return;
    end if;
    VALUE := SLICE(L.all, 0, VALUE'length);
    CONSUME(L, VALUE'length);
    GOOD := TRUE;
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out STRING) is
    variable good: BOOLEAN;
  begin
    READ(L, VALUE, good);
    assert good report "READ(STRING): the line is shorter than the string" severity FAILURE;
  end procedure READ;

  -- READ of a TIME: GOOD tells whether a value was read; IN_RANGE is false when the line starts with a
  -- time value outside the range of TIME, which is then not read.
  procedure READ_TIME (L: inout LINE; VALUE: out TIME; GOOD: out BOOLEAN; IN_RANGE: out BOOLEAN) is
    variable at: NATURAL;
    variable n: NATURAL;
    variable unit_start: NATURAL;
    variable unit_end: NATURAL;
    variable amount: REAL;
    variable amount_in_range: BOOLEAN;
    variable unit: TIME;
    variable grouped: BOOLEAN;
    variable pointed: BOOLEAN;
  begin
    GOOD := FALSE;
    IN_RANGE := TRUE;
    if L = null then
      return;
    end if;
    at := SKIP_WHITESPACE(L.all, 0);
    SCAN_LITERAL(L.all, at, n, grouped, pointed);
    if n = 0 then
      return;
    elsif grouped then
      SCANNED_REAL(WITHOUT_UNDERSCORES(SLICE(L.all, at, n)), amount, amount_in_range);
    else
      SCANNED_REAL(SLICE(L.all, at, n), amount, amount_in_range);
    end if;
    unit_start := SKIP_WHITESPACE(L.all, at + n);
    if unit_start = at + n then
      return;
    end if;
    unit_end := unit_start;
    for offset in unit_start to L'length - 1 loop
      exit when offset - unit_start = 3 or not IS_LETTER(AT_OFFSET(L.all, offset));
      unit_end := offset + 1;
    end loop;
    if WORD_CONTINUES(L.all, unit_end) then
      return;
    end if;
    case unit_end - unit_start is
      when 2 =>
        case TO_LOWER(AT_OFFSET(L.all, unit_start)) & TO_LOWER(AT_OFFSET(L.all, unit_start + 1)) is
          when "fs" => unit := 1 fs;
          when "ps" => unit := 1 ps;
          when "ns" => unit := 1 ns;
          when "us" => unit := 1 us;
          when "ms" => unit := 1 ms;
          when "hr" => unit := 1 hr;
          when others => return;
        end case;
      when 3 =>
        case TO_LOWER(AT_OFFSET(L.all, unit_start)) & TO_LOWER(AT_OFFSET(L.all, unit_start + 1))
            & TO_LOWER(AT_OFFSET(L.all, unit_start + 2)) is
          when "sec" => unit := 1 sec;
          when "min" => unit := 1 min;
          when others => return;
        end case;
      when others => return;
    end case;
    -- TIME'HIGH in femtoseconds, rounded up to 2**63 as a REAL.
    if not amount_in_range or abs amount * REAL(unit / 1 fs) >= 9.223372036854775807e18 then
      IN_RANGE := FALSE;
      return;
    end if;
    -- 'VALUE gives the exact count of femtoseconds, which the product of a REAL rounds beyond 2**53.
    VALUE := TIME'VALUE(AMOUNT_LITERAL(SLICE(L.all, at, n), pointed) & ' '
                        & SLICE(L.all, unit_start, unit_end - unit_start));
    CONSUME(L, unit_end);
    GOOD := TRUE;
  end procedure READ_TIME;

  procedure READ (L: inout LINE; VALUE: out TIME; GOOD: out BOOLEAN) is
    variable in_range: BOOLEAN;
  begin
    READ_TIME(L, VALUE, GOOD, in_range);
  end procedure READ;

  procedure READ (L: inout LINE; VALUE: out TIME) is
    variable good: BOOLEAN;
    variable in_range: BOOLEAN;
  begin
    READ_TIME(L, VALUE, good, in_range);
    assert in_range report "READ(TIME): the time value at the start of the line is outside the range of TIME"
      severity FAILURE;
    assert good or not in_range report "READ(TIME): no time value at the start of the line" severity FAILURE;
  end procedure READ;

  procedure SREAD (L: inout LINE; VALUE: out STRING; STRLEN: out NATURAL) is
    variable at: NATURAL;
    variable n: NATURAL := 0;
    variable c: CHARACTER;
  begin
    STRLEN := 0;
    if L = null then
      return;
    end if;
    at := SKIP_WHITESPACE(L.all, 0);
    for offset in at to L'length - 1 loop
      exit when n = VALUE'length;
      if L'ascending then
        c := L(L'left + offset);
      else
        c := L(L'left - offset);
      end if;
      exit when c = ' ' or c = NBSP or c = HT;
      n := n + 1;
    end loop;
    if VALUE'ascending then
      VALUE(VALUE'left to VALUE'left + n - 1) := SLICE(L.all, at, n);
    else
      VALUE(VALUE'left downto VALUE'left - n + 1) := SLICE(L.all, at, n);
    end if;
    STRLEN := n;
    CONSUME(L, at + n);
  end procedure SREAD;

  procedure OREAD (L: inout LINE; VALUE: out BIT_VECTOR; GOOD: out BOOLEAN) is
  begin
    READ_BASED(L, VALUE, GOOD, 3);
  end procedure OREAD;

  procedure OREAD (L: inout LINE; VALUE: out BIT_VECTOR) is
    variable good: BOOLEAN;
  begin
    READ_BASED(L, VALUE, good, 3);
    assert good report "OREAD: no octal value at the start of the line" severity FAILURE;
  end procedure OREAD;

  procedure HREAD (L: inout LINE; VALUE: out BIT_VECTOR; GOOD: out BOOLEAN) is
  begin
    READ_BASED(L, VALUE, GOOD, 4);
  end procedure HREAD;

  procedure HREAD (L: inout LINE; VALUE: out BIT_VECTOR) is
    variable good: BOOLEAN;
  begin
    READ_BASED(L, VALUE, good, 4);
    assert good report "HREAD: no hexadecimal value at the start of the line" severity FAILURE;
  end procedure HREAD;

  -- The line and its line feed go to the file in one write.
  procedure WRITELINE (file F: TEXT; L: inout LINE) is
  begin
    if L /= null then
      WRITE(F, L.all & LF);
      DEALLOCATE(L);
    else
      WRITE(F, (1 => LF));
    end if;
    L := new STRING'("");
  end procedure WRITELINE;

  procedure TEE (file F: TEXT; L: inout LINE) is
  begin
    if L /= null then
      WRITE(F, L.all & LF);
      WRITE(OUTPUT, L.all & LF);
      DEALLOCATE(L);
    else
      WRITE(F, (1 => LF));
      WRITE(OUTPUT, (1 => LF));
    end if;
    L := new STRING'("");
  end procedure TEE;

  procedure WRITE (L: inout LINE; VALUE: in BIT; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0) is
  begin
    if VALUE = '0' then
      APPEND(L, "0", JUSTIFIED, FIELD);
    else
      APPEND(L, "1", JUSTIFIED, FIELD);
    end if;
  end procedure WRITE;

  procedure WRITE (L: inout LINE; VALUE: in BIT_VECTOR; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0) is
  begin
    APPEND(L, TO_STRING(VALUE), JUSTIFIED, FIELD);
  end procedure WRITE;

  procedure WRITE (L: inout LINE; VALUE: in BOOLEAN; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0) is
  begin
    if VALUE then
      APPEND(L, "TRUE", JUSTIFIED, FIELD);
    else
      APPEND(L, "FALSE", JUSTIFIED, FIELD);
    end if;
  end procedure WRITE;

  procedure WRITE (L: inout LINE; VALUE: in CHARACTER; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0) is
  begin
    APPEND(L, (1 => VALUE), JUSTIFIED, FIELD);
  end procedure WRITE;

  procedure WRITE (L: inout LINE; VALUE: in INTEGER; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0) is
  begin
    APPEND(L, INTEGER'IMAGE(VALUE), JUSTIFIED, FIELD);
  end procedure WRITE;

  procedure WRITE (L: inout LINE; VALUE: in REAL; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0;
                   DIGITS: in NATURAL := 0) is
  begin
    APPEND(L, TO_STRING(VALUE, DIGITS), JUSTIFIED, FIELD);
  end procedure WRITE;

  procedure WRITE (L: inout LINE; VALUE: in REAL; FORMAT: in STRING) is
  begin
    APPEND(L, TO_STRING(VALUE, FORMAT));
  end procedure WRITE;

  procedure WRITE (L: inout LINE; VALUE: in STRING; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0) is
  begin
    APPEND(L, VALUE, JUSTIFIED, FIELD);
  end procedure WRITE;

  procedure WRITE (L: inout LINE; VALUE: in TIME; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0;
                   UNIT: in TIME := ns) is
  begin
    APPEND(L, TO_STRING(VALUE, UNIT), JUSTIFIED, FIELD);
  end procedure WRITE;

  procedure OWRITE (L: inout LINE; VALUE: in BIT_VECTOR; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0) is
  begin
    APPEND(L, TO_OSTRING(VALUE), JUSTIFIED, FIELD);
  end procedure OWRITE;

  procedure HWRITE (L: inout LINE; VALUE: in BIT_VECTOR; JUSTIFIED: in SIDE := RIGHT; FIELD: in WIDTH := 0) is
  begin
    APPEND(L, TO_HSTRING(VALUE), JUSTIFIED, FIELD);
  end procedure HWRITE;

end package body TEXTIO;
