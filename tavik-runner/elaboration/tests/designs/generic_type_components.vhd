library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity reg is
  generic (type t; init : t; function image (x : t) return string);
  port (clk : in std_logic; d : in t; q : out t := init);
end entity;
architecture a of reg is
begin
  process (clk) begin
    if rising_edge(clk) then
      q <= d;
      report "reg takes " & image(d);
    end if;
  end process;
end architecture;

configuration reg_cfg of reg is
  for a
  end for;
end configuration;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package parts is
  component reg is
    generic (type t; init : t; function image (x : t) return string);
    port (clk : in std_logic; d : in t; q : out t);
  end component;
end package;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.parts.all;
entity tb is end entity;
architecture a of tb is
  function hex (x : unsigned) return string is begin return to_hstring(x); end function;
  function int_image (x : integer) return string is begin return integer'image(x); end function;
  function bool_image (x : boolean) return string is begin return boolean'image(x); end function;
  for u_int : reg use entity work.reg generic map (t => t, init => init, image => image);
  for u_bool : reg use configuration work.reg_cfg;
  signal clk : std_logic := '0';
  signal d8, q8 : unsigned(7 downto 0);
  signal di, qi : integer;
  signal db, qb : boolean;
begin
  u_vec : reg generic map (t => unsigned(7 downto 0), init => x"11", image => hex) port map (clk, d8, q8);
  u_int : reg generic map (t => integer, init => -1, image => int_image) port map (clk => clk, d => di, q => qi);
  u_bool : reg generic map (t => boolean, init => true, image => bool_image) port map (clk, db, qb);
  process begin
    wait for 1 ns;
    report "before " & to_hstring(q8) & " " & integer'image(qi) & " " & boolean'image(qb);
    d8 <= x"2a"; di <= 42; db <= false; wait for 1 ns;
    clk <= '1'; wait for 1 ns;
    report "after " & to_hstring(q8) & " " & integer'image(qi) & " " & boolean'image(qb);
    wait;
  end process;
end architecture;
