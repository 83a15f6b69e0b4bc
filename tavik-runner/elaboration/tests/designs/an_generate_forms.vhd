-- Case, if-elsif-else and for generate statements, entity statements, an unaffected waveform,
-- 'PATH_NAME of a package and a shared protected counter behind an impure function.
library ieee;
use ieee.std_logic_1164.all;
package names_pkg is
  constant PKG_PATH : string := names_pkg'path_name;
  impure function bump return natural;
end package;
package body names_pkg is
  type counter_t is protected
    impure function next_count return natural;
  end protected;
  type counter_t is protected body
    variable n : natural := 0;
    impure function next_count return natural is
    begin
      n := n + 1;
      return n;
    end function;
  end protected body;
  shared variable counter : counter_t;
  impure function bump return natural is
  begin
    return counter.next_count;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity stage is
  generic (KIND : string := "pass"; WIDTH : natural := 4);
  port (d : in std_logic_vector(WIDTH - 1 downto 0); q : out std_logic_vector(WIDTH - 1 downto 0));
begin
  check : assert WIDTH > 0 report "zero width" severity failure;
  watcher : process (d) is
  begin
    if d'event then
      null;
    end if;
  end process;
end entity;

architecture rtl of stage is
  type mode_t is (pass, invert, swap);
  constant MODE : mode_t := mode_t'value(KIND);
begin
  sel : case MODE generate
    when p : pass =>
      q <= d;
    when i : invert =>
      q <= not d;
    when others =>
      q <= d(d'low) & d(d'high downto d'low + 1);
  end generate sel;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.names_pkg.all;
entity tb is end;
architecture sim of tb is
  constant N : positive := 3;
  type vec_array is array (0 to N) of std_logic_vector(3 downto 0);
  signal taps : vec_array;
  signal en : std_logic := '0';
  signal held : std_logic_vector(3 downto 0) := "0000";
begin
  taps(0) <= "0011";
  chain : for k in 1 to N generate
    first : if k = 1 generate
      u : entity work.stage generic map (KIND => "invert") port map (d => taps(k - 1), q => taps(k));
    elsif mid : k = 2 generate
      u : entity work.stage generic map (KIND => "swap") port map (d => taps(k - 1), q => taps(k));
    else last : generate
      u : entity work.stage port map (d => taps(k - 1), q => taps(k));
    end generate first;
  end generate chain;

  held <= taps(N) when en = '1' else unaffected;

  process
  begin
    wait for 1 ns;
    report "taps " & to_string(taps(1)) & " " & to_string(taps(2)) & " " & to_string(taps(3)) & " held " & to_string(held);
    en <= '1';
    wait for 1 ns;
    report "held " & to_string(held) & " path " & PKG_PATH & " bumps " & integer'image(bump) & integer'image(bump);
    wait;
  end process;
end architecture;
