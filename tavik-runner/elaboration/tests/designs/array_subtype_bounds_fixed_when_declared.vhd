-- Array subtypes and types (and record types) declared in a process and in subprograms whose index bounds read variables and an impure
-- function: the bounds are computed once, where the subtype is declared, and stay so while the variables
-- change (attributes, objects, 'RANGE loops, conversions, qualified expressions, aggregates, element
-- subtypes, two dimensions, across a wait, values returned, stored through access values and given to
-- signals as initial values).
entity tb is
end entity;

architecture sim of tb is
  type bv_matrix is array (natural range <>, natural range <>) of bit;
  type bv_list is array (natural range <>) of bit_vector;

  function ones(n : natural) return bit_vector is
    variable lim : integer := n;
    subtype w_t is bit_vector(lim - 1 downto 0);
    variable w : w_t := (others => '1');
  begin
    lim := 1;
    return w_t'(w);
  end function;

  function zeros(n : natural) return bit_vector is
    variable lim : integer := n;
    subtype w_t is bit_vector(lim - 1 downto 0);
  begin
    lim := 1;
    return w_t'(others => '0');
  end function;

  function rows(n : natural) return bv_list is
    variable lim : integer := n;
    subtype l_t is bv_list(0 to 1)(lim - 1 downto 0);
    variable r : l_t := (others => (others => '1'));
  begin
    lim := 1;
    r(1) := (others => '0');
    return r;
  end function;

  function grid(n : natural) return bv_matrix is
    variable lim : integer := n;
    subtype m_t is bv_matrix(1 to 2, lim - 1 downto 0);
  begin
    lim := 1;
    return m_t'(others => (others => '1'));
  end function;

  signal early : bit_vector(2 downto 0) := ones(3);
  signal early_rows : bv_list(0 to 1)(3 downto 0) := rows(4);

  procedure window(n : natural) is
    variable lim : integer := n;
    subtype w_t is bit_vector(0 to lim - 1);
    type c_t is array (1 to lim) of bit;
    type rec_t is record
      f : bit_vector(lim - 1 downto 0);
    end record;
    variable rec : rec_t;
    variable count : natural := 0;
    procedure shrink is
    begin
      lim := 0;
      for i in w_t'range loop
        count := count + 1;
      end loop;
    end procedure;
  begin
    shrink;
    rec := (f => (others => '1'));
    report "window(" & integer'image(n) & "): length " & integer'image(w_t'length) & " count "
      & integer'image(count) & " aggregate " & to_string(w_t'(others => '1')) & " c_t " & integer'image(c_t'length)
      & " rec.f " & integer'image(rec.f'length) & " " & to_string(rec.f);
  end procedure;

  type bv_ptr is access bit_vector;

  impure function make(n : natural) return bv_ptr is
    variable lim : integer := n;
    subtype w_t is bit_vector(lim - 1 downto 0);
    variable p : bv_ptr;
  begin
    p := new w_t'(others => '1');
    lim := 1;
    return p;
  end function;
begin
  process
    variable calls : natural := 0;
    impure function width return integer is
    begin
      calls := calls + 1;
      return 4;
    end function;
    variable lim : integer := width;
    subtype w_t is bit_vector(lim - 1 downto 0);
    subtype v_t is w_t;
    subtype m_t is bv_matrix(0 to lim - 2, 1 to lim);
    subtype l_t is bv_list(0 to 1)(lim - 1 downto 0);
    type row_t is array (0 to 1) of w_t;
    type pair_t is record
      a : w_t;
      b : integer;
    end record;
    variable w : w_t;
    variable v : v_t := (others => '1');
    variable m : m_t;
    variable l : l_t;
    variable row : row_t;
    variable pair : pair_t;
    variable x : bit_vector(7 downto 0) := "10100101";
    variable count : natural := 0;
    variable p : bv_ptr;
  begin
    lim := 2;
    w := (others => '1');
    report "w_t'length " & integer'image(w_t'length) & " w'length " & integer'image(w'length) & " v_t'high "
      & integer'image(v_t'high) & " v " & to_string(v) & " calls " & integer'image(calls);
    for i in w_t'range loop
      count := count + 1;
    end loop;
    for i in w_t'reverse_range loop
      count := count + 1;
    end loop;
    report "loops " & integer'image(count) & " qualified " & to_string(w_t'(others => '0')) & " aggregate "
      & to_string(w_t'(3 => '1', others => '0')) & " conversion " & to_string(w_t(x(3 downto 0)));
    m := (others => (others => '1'));
    report "m_t " & integer'image(m_t'length(1)) & "x" & integer'image(m_t'length(2)) & " m "
      & integer'image(m'length(1)) & "x" & integer'image(m'length(2)) & " high " & integer'image(m_t'high(2));
    l := (others => (others => '1'));
    report "l_t " & integer'image(l_t'length) & " element " & integer'image(l(0)'length) & " l(1) "
      & to_string(l(1));
    row := (others => (others => '0'));
    pair := (a => (others => '1'), b => 3);
    report "row(0) " & to_string(row(0)) & " element " & integer'image(row(1)'length) & " pair.a "
      & to_string(pair.a);
    wait for 1 ns;
    report "rows " & to_string(rows(3)(0)) & " " & to_string(rows(3)(1)) & " grid " & bit'image(grid(3)(2, 2))
      & " early " & to_string(early) & " " & to_string(early_rows(0)) & " " & to_string(early_rows(1));
    report "ones " & to_string(ones(3)) & " zeros " & to_string(zeros(5));
    p := make(6);
    report "make " & to_string(p.all) & " length " & integer'image(p'length);
    p := new w_t;
    report "new w_t length " & integer'image(p.all'length);
    window(3);
    window(5);
    wait;
  end process;
end architecture;
