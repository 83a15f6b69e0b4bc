-- A process constant initialised from a signal indexes the target of a signal assignment; the process's
-- other declarations read its variable.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
  generic (G : natural := 2);
end;
architecture sim of tb is
  signal s : std_logic_vector(0 to 7) := (others => '0');
  signal t : string(1 to 8) := (others => '.');
  signal n_sig : natural := 4;
begin
  process
    variable n : natural := 3;
    subtype r_t is natural range 0 to n;
    variable buf : std_logic_vector(0 to n + 1);
    constant from_sig : natural := n_sig;
    subtype g_t is natural range G to G + n;
  begin
    s(from_sig + 2) <= '1';
    wait for 1 ns;
    report to_string(s) & " " & t;
    wait;
  end process;
end;
