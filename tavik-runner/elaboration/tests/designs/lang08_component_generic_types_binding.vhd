library ieee;
use ieee.std_logic_1164.all;
entity reg_g is
  generic (type t; INIT : t; function nxt(x : t) return t);
  port (clk : in std_logic; q : out t);
end entity;
architecture rtl of reg_g is
  signal r : t := INIT;
begin
  process (clk) begin
    if rising_edge(clk) then r <= nxt(r); end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  component reg_g is
    generic (type t; INIT : t; function nxt(x : t) return t);
    port (clk : in std_logic; q : out t);
  end component;
  function inc(x : integer) return integer is begin return x + 3; end function;
  function rot(x : std_logic_vector) return std_logic_vector is begin return x rol 1; end function;
  signal clk : std_logic := '0';
  signal qi : integer;
  signal qv : std_logic_vector(3 downto 0);
  for u2 : reg_g use entity work.reg_g(rtl);
begin
  clk <= not clk after 5 ns when now < 40 ns;
  u1: reg_g generic map (t => integer, INIT => 1, nxt => inc) port map (clk => clk, q => qi);
  u2: component reg_g generic map (t => std_logic_vector(3 downto 0), INIT => "0011", nxt => rot) port map (clk, qv);
  process begin
    wait for 36 ns;
    report "qi " & integer'image(qi) & " qv " & to_string(qv);
    wait;
  end process;
end architecture;
