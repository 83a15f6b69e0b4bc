entity tb is
end entity tb;

architecture sim of tb is
  type matrix is array (1 to 2, 1 to 3) of integer;
  type int_vec is array (natural range <>) of integer;
  type rec is record
    a, b : integer;
    c : bit_vector(1 to 2);
    s : string(1 to 2);
  end record;
  type rec_arr is array (0 to 1) of rec;
  type day is (mon, tue, wed, thu, fri, sat, sun);
  type per_day is array (day) of natural;

  function image(v : int_vec) return string is
    variable l : string(1 to 40);
    variable p : natural := 0;
  begin
    for i in v'range loop
      p := p + 1;
      l(p) := character'val(character'pos('0') + v(i));
    end loop;
    return l(1 to p) & "@" & integer'image(v'left) & "/" & integer'image(v'right);
  end function;
begin
  process
    variable m : matrix := ((1, 2, 3), (4, 5, 6));
    variable n : matrix := (2 => (others => 9), others => (1 => 7, others => 0));
    variable v : int_vec(0 to 5) := (1 | 3 => 1, 4 to 5 => 2, others => 0);
    variable w : bit_vector(7 downto 0) := (7 => '1', 3 downto 1 => '1', others => '0');
    variable r : rec := (a => 1, b => 2, c => "01", s => "hi");
    variable r2 : rec := (3, 4, ('1', '0'), others => "xy");
    variable ra : rec_arr := (others => (a | b => 5, c => (others => '1'), s => (others => 'z')));
    variable pd : per_day := (sat | sun => 0, mon to fri => 8);
    variable slices : bit_vector(0 to 7);
    constant k : int_vec := (3, 1, 4);
    constant nk : int_vec := (5 => 1, 6 => 2, 7 => 3);
    variable total : natural := 0;
  begin
    assert m(2, 3) = 6 and m(1, 1) = 1;
    assert n(1, 1) = 7 and n(1, 3) = 0 and n(2, 2) = 9;
    assert v = (0, 1, 0, 1, 2, 2);
    assert w = x"8E";
    assert r.c = "01" and r.s = "hi" and r2.b = 4 and r2.s = "xy";
    assert ra(1).a = 5 and ra(0).c = "11" and ra(1).s = "zz";
    for d in day loop
      total := total + pd(d);
    end loop;
    assert total = 40;
    -- positional array aggregate of an unconstrained type: left bound of the index subtype
    assert k'left = 0 and k'right = 2 and k'ascending;
    -- named aggregate: bounds from the choices
    assert nk'left = 5 and nk'right = 7;
    -- VHDL-2008 aggregates of slices
    slices := (w(3 downto 0), "0110", others => '0');
    assert slices = "11100110" report "slice aggregate";
    slices := ("11", '0', w(7 downto 4), '1');
    assert slices = "11010001";
    -- aggregate target
    (r.a, r.b) := int_vec'(10, 20);
    assert r.a = 10 and r.b = 20;
    report "agg " & image(v) & " " & image(k) & " " & image(nk) & " " & to_string(slices) & " " & integer'image(total);
    report "done";
    wait;
  end process;
end architecture sim;
