library ieee;
use ieee.std_logic_1164.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
end package;
library ieee;
use ieee.std_logic_1164.all;
entity reg_t is
  generic (type t);
  port (clk : in std_logic; d : in t; q : out t);
end entity;
architecture rtl of reg_t is
begin
  process (clk) begin
    if rising_edge(clk) then q <= d; end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity bank is
  port (clk : in std_logic; din : in slv_array; dout : out slv_array; w : in std_logic_vector; wq : out std_logic_vector);
end entity;
architecture rtl of bank is
  package cnt_pkg is
    generic (type e);
    function width(x : e) return natural;
  end package;
  package body cnt_pkg is
    function width(x : e) return natural is begin return 0; end function;
  end package body;
begin
  g: for i in din'range generate
    u: entity work.reg_t generic map (t => din'element) port map (clk, din(i), dout(i));
  end generate;
  uw: entity work.reg_t generic map (t => w'subtype) port map (clk => clk, d => w, q => wq);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal a, b : slv_array(0 to 2)(5 downto 0);
  signal w, wq : std_logic_vector(1 to 3);
begin
  clk <= not clk after 5 ns when now < 30 ns;
  u: entity work.bank port map (clk, a, b, w, wq);
  process begin
    a <= ("000001", "000010", "100000");
    w <= "110";
    wait for 7 ns;
    report to_string(b(0)) & to_string(b(1)) & to_string(b(2)) & " " & to_string(wq);
    wait;
  end process;
end architecture;
