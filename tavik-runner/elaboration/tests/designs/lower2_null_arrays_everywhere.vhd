-- Null arrays in relations, concatenation, attributes, loops, to_string, slices and aggregates.
entity tb is
end entity;

architecture sim of tb is
  type ints is array (integer range <>) of integer;

  function total(v : ints) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end function;

  function make(n : natural) return bit_vector is
    variable r : bit_vector(1 to n) := (others => '1');
  begin
    return r;
  end function;
begin
  process
    variable e : bit_vector(1 to 0);
    variable f : bit_vector(5 downto 6);
    variable s : string(10 to 9);
    variable v : ints(0 to -1);
    variable w : ints(1 to 3) := (1, 2, 3);
    variable count : natural := 0;
  begin
    report "len " & integer'image(e'length) & integer'image(f'length) & integer'image(s'length)
      & integer'image(v'length);
    report "eq " & boolean'image(e = f) & " " & boolean'image(e = "") & " " & boolean'image(s = "")
      & " " & boolean'image(e /= "0");
    report "lt " & boolean'image(e < "0") & " " & boolean'image("0" < e) & " " & boolean'image(e <= f)
      & " " & boolean'image(s < "a") & " " & boolean'image(e >= f);
    report "str [" & to_string(e) & "] [" & to_string(f) & "] [" & s & "]";
    -- Null & null gives the right operand (GHDL 2.0 fails on it).
    report "cat " & to_string(e & f) & "|" & to_string(e & "10" & f) & "|" & s & s & "|";
    for i in e'range loop
      count := count + 1;
    end loop;
    for i in f'reverse_range loop
      count := count + 1;
    end loop;
    report "loops " & integer'image(count);
    report "total " & integer'image(total(v)) & " " & integer'image(total(w(3 to 2)))
      & " " & integer'image(total(w(2 to 3)));
    report "made " & to_string(make(0)) & "|" & to_string(make(2));
    report "ops " & to_string(not e) & "|" & to_string(e and f) & "|" & to_string(e sll 2) & "|"
      & boolean'image(e = (e and f));
    e := make(0);
    w(2 to 1) := v;
    report "ascending " & boolean'image(e'ascending) & " " & boolean'image(f'ascending)
      & " left " & integer'image(f'left) & " high " & integer'image(f'high) & " low " & integer'image(f'low);
    wait;
  end process;
end architecture;
