library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rev is
  port (a : in std_logic_vector(0 to 7); y : out std_logic_vector(0 to 7); msb : out std_logic; cnt : buffer natural := 0);
end entity;

architecture rtl of rev is
begin
  process (a)
  begin
    for i in a'range loop
      y(i) <= a(a'high - i + a'low);
    end loop;
    msb <= a(0);
    cnt <= cnt + 1;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal a : std_logic_vector(7 downto 0) := x"01";
  signal y : std_logic_vector(15 downto 8);
  signal msb : std_logic;
  signal cnt, cnt2 : natural;
  signal y2 : std_logic_vector(1 to 8);
  signal tr : std_logic := '0';
  signal ntr : natural := 0;
begin
  u1 : entity work.rev port map (a => a, y => y, msb => msb, cnt => cnt);
  u2 : entity work.rev port map (a => "11000101", y => y2, msb => open, cnt => cnt2);

  process (tr'transaction)
  begin
    ntr <= ntr + 1;
  end process;

  process
  begin
    for i in 0 to 3 loop
      a <= std_logic_vector(to_unsigned(2 ** i + 16 * i, 8));
      tr <= '0';
      wait for 1 ns;
      report "a " & to_string(a) & " y " & to_string(y) & " y(15) " & std_logic'image(y(15)) & " msb " & std_logic'image(msb)
        & " cnt " & integer'image(cnt) & " y2 " & to_string(y2) & " cnt2 " & integer'image(cnt2) & " ntr " & integer'image(ntr);
    end loop;
    wait;
  end process;
end architecture;
