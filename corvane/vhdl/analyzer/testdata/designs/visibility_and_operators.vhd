-- Visibility (local declarations hiding use-visible ones, repeated use clauses, aliases across
-- packages), operator symbols in any case, string literals typed by their context.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package vis_pkg is
  constant WIDTH : natural := 8;
  function parity (v : std_logic_vector) return std_logic;
  type mode_t is (IDLE, RUN);
end;
package body vis_pkg is
  function parity (v : std_logic_vector) return std_logic is begin return xor v; end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package vis2_pkg is
  type other_t is (IDLE, HALT);
  alias vis_width is work.vis_pkg.WIDTH;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.vis_pkg.all;
use work.vis_pkg.WIDTH;
use work.vis2_pkg.all;
entity vis is
  port (parity : out std_logic; d : in std_logic_vector(7 downto 0); m : in mode_t; o : in other_t);
end;
architecture a of vis is
  constant WIDTH : natural := 16;
  signal wide : std_logic_vector(WIDTH - 1 downto 0);
begin
  parity <= work.vis_pkg.parity(d);
  wide <= (others => '0');
  process (m, o)
  begin
    case m is
      when IDLE => null;
      when RUN => null;
    end case;
    case o is
      when IDLE | HALT => null;
    end case;
    assert vis_width = 8 and wide'length = WIDTH;
  end process;
end;
package opsym_pkg is
  type v2 is record x, y : integer; end record;
  function "AND" (a, b : v2) return v2;
  function "Sll" (a : v2; n : integer) return v2;
  function "Abs" (a : v2) return v2;
end;
package body opsym_pkg is
  function "and" (a, b : v2) return v2 is begin return (a.x * b.x, a.y * b.y); end;
  function "SLL" (a : v2; n : integer) return v2 is begin return (a.x * 2 ** n, a.y * 2 ** n); end;
  function "ABS" (a : v2) return v2 is begin return (abs a.x, abs a.y); end;
end;
use work.opsym_pkg.all;
entity opsym is end;
architecture x of opsym is
  constant P : v2 := (1, -2);
  constant Q : v2 := abs ((P and P) sll 1);
  constant R : v2 := "and"(P, Q);
  constant S : v2 := work.opsym_pkg."AnD"(P, R);
begin
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity strlit is port (x : in std_logic_vector(3 downto 0); u : in unsigned(3 downto 0); y : out std_logic_vector(5 downto 0); b : out boolean); end;
architecture a of strlit is
begin
  y <= "0" & "1" & "0" & x(2 downto 0);
  b <= ("01" & "10") = x or u = "1010" or x(1 downto 0) & "11" = "0111" or "1" & u = "00000";
  process (x)
    variable s : string(1 to 5);
  begin
    s := "a" & 'b' & "cde";
    if x = "0000" & "" then null; end if;
    case std_logic_vector'(x(1 downto 0) & "1") is
      when "001" => null;
      when others => null;
    end case;
  end process;
end;
