-- Entities with interface subprograms and generic types, external names of package objects,
-- force and release in conditional form.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package gi1_pkg is
  constant DEPTH : natural := 8;
  signal heartbeat : std_logic := '0';
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity gi1_fmt is
  generic (
    type T;
    function image (x : T) return string;
    function "<" (a, b : T) return boolean is <>
  );
  port (a, b : in T; smaller : out boolean);
end;
architecture beh of gi1_fmt is
begin
  process (a, b)
  begin
    smaller <= a < b;
    report "a=" & image(a) & " b=" & image(b);
  end process;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity gi1_tb is end;
architecture sim of gi1_tb is
  function int_image (x : integer) return string is begin return integer'image(x); end;
  function u_less (a, b : unsigned) return boolean is begin return a < b; end;
  signal ia, ib : integer := 0;
  signal ua, ub : unsigned(3 downto 0) := "0000";
  signal s1, s2 : boolean;
  signal flag : std_logic := '0';
begin
  i1 : entity work.gi1_fmt
    generic map (T => integer, image => int_image)
    port map (ia, ib, s1);
  i2 : entity work.gi1_fmt
    generic map (T => unsigned(3 downto 0), image => to_string, "<" => u_less)
    port map (a => ua, b => ub, smaller => s2);
  process
    alias hb is <<signal @work.gi1_pkg.heartbeat : std_logic>>;
    constant D : natural := <<constant @work.gi1_pkg.depth : natural>>;
  begin
    ia <= 3;
    ub <= "0101";
    <<signal .gi1_tb.flag : std_logic>> <= force '1';
    flag <= force '1' when D > 4 else '0';
    wait for 1 ns;
    flag <= release;
    hb <= '1';
    wait;
  end process;
end;
