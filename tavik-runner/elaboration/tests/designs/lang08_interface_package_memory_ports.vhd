library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package mem_pkg is
  generic (AW : positive; type word_t; ZERO : word_t);
  type mem_t is array (0 to 2 ** AW - 1) of word_t;
  procedure init(signal m : out mem_t);
  function read_at(m : mem_t; a : unsigned(AW - 1 downto 0)) return word_t;
end package;
package body mem_pkg is
  procedure init(signal m : out mem_t) is begin m <= (others => ZERO); end procedure;
  function read_at(m : mem_t; a : unsigned(AW - 1 downto 0)) return word_t is begin return m(to_integer(a)); end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity ram is
  generic (package mp is new work.mem_pkg generic map (<>));
  port (clk, we : in std_logic; addr : in unsigned(mp.AW - 1 downto 0); din : in mp.word_t; dout : out mp.word_t);
end entity;
architecture rtl of ram is
  signal mem : mp.mem_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then mem(to_integer(addr)) <= din; end if;
      dout <= mp.read_at(mem, addr);
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  package m8 is new work.mem_pkg generic map (AW => 3, word_t => std_logic_vector(7 downto 0), ZERO => x"00");
  package mi is new work.mem_pkg generic map (AW => 2, word_t => integer, ZERO => 0);
  signal clk, we : std_logic := '0';
  signal a8 : unsigned(2 downto 0) := "000";
  signal ai : unsigned(1 downto 0) := "00";
  signal d8, q8 : std_logic_vector(7 downto 0);
  signal di, qi : integer := 0;
begin
  clk <= not clk after 5 ns when now < 100 ns;
  r8: entity work.ram generic map (mp => m8) port map (clk, we, a8, d8, q8);
  ri: entity work.ram generic map (mp => mi) port map (clk => clk, we => we, addr => ai, din => di, dout => qi);
  process begin
    we <= '1'; a8 <= "101"; d8 <= x"C3"; ai <= "10"; di <= 77;
    wait until rising_edge(clk);
    we <= '0';
    wait until rising_edge(clk);
    wait for 1 ns;
    report "q8 " & to_hstring(q8) & " qi " & integer'image(qi);
    wait;
  end process;
end architecture;
