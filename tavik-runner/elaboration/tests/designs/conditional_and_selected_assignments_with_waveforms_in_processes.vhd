library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type mode_t is (m_add, m_sub, m_and, m_pass);
  signal mode : mode_t := m_add;
  signal x, y, r : unsigned(7 downto 0) := (others => '0');
  signal flag : std_logic;
  signal code : std_logic_vector(2 downto 0) := "000";
  signal dec : std_logic_vector(7 downto 0);
  signal s : std_logic_vector(3 downto 0);
begin
  -- concurrent selected and conditional signal assignments
  with mode select r <=
    x + y when m_add,
    x - y when m_sub,
    x and y when m_and,
    x when others;
  flag <= '1' when r = 0 else 'Z' when mode = m_pass else '0';
  process (code)
  begin
    dec <= (others => '0');
    dec(to_integer(unsigned(code))) <= '1';
  end process;
  process
    variable v : integer;

  begin
    x <= x"0F"; y <= x"0F";
    for m in mode_t loop
      mode <= m;
      wait for 1 ns;
      report mode_t'image(mode) & " r=" & to_hstring(r) & " flag=" & std_logic'image(flag);
    end loop;
    for i in 0 to 7 loop
      code <= std_logic_vector(to_unsigned(i, 3));
      wait for 1 ns;
      -- sequential conditional signal assignment with after
      s <= "1111" when dec(i) = '1' else "0000";
      wait for 0 ns;
      report "dec " & to_string(dec) & " s=" & to_string(s);
    end loop;
    v := 5;
    v := v * 2 when v > 3 else v + 100;
    report "v=" & integer'image(v);
    s <= "1010" after 2 ns, "0101" after 4 ns when v = 10 else "0000";
    wait for 3 ns;
    report "s at +3 " & to_string(s);
    wait for 2 ns;
    report "s at +5 " & to_string(s);
    wait;
  end process;
end;
