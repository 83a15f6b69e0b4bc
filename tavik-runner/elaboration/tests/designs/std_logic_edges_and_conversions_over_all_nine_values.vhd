library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal s : std_logic := 'U';
  signal b : bit := '0';
  signal log : string(1 to 40) := (others => '.');
  signal n : natural := 0;
begin
  process (s)
  begin
    report "s=" & std_logic'image(s) & " last=" & std_logic'image(s'last_value) & " rise=" & boolean'image(rising_edge(s))
      & " fall=" & boolean'image(falling_edge(s)) & " ev=" & boolean'image(s'event) & " x01=" & std_logic'image(to_x01(s))
      & " bit=" & bit'image(to_bit(s)) & " bit1=" & bit'image(to_bit(s, '1')) & " isx=" & boolean'image(is_x(s))
      & " ux01=" & std_logic'image(to_ux01(s)) & " x01z=" & std_logic'image(to_x01z(s));
  end process;
  process (b)
  begin
    report "b=" & bit'image(b) & " rise=" & boolean'image(rising_edge(b)) & " fall=" & boolean'image(falling_edge(b))
      & " sl=" & std_logic'image(to_stdulogic(b));
  end process;
  process
    constant seq : std_logic_vector := "01XH0LH1Z0W1-0U1";
  begin
    for i in seq'range loop
      wait for 1 ns;
      s <= seq(i);
      b <= not b;
    end loop;
    wait for 1 ns;
    report "vec " & to_string(to_x01(seq)) & " " & to_string(to_bitvector(seq)) & " " & to_string(to_stdlogicvector(to_bitvector(seq, '1')))
      & " " & to_string(to_01(unsigned(seq))) & " " & to_string(to_01(signed(seq), 'X'));
    wait;
  end process;
end;
