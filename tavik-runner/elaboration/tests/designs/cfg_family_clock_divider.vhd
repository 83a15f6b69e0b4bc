-- A clock divider whose implementation depends on the device family string, with defaults that the
-- component declaration and the entity give differently, and attributes describing each instance.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package family_pkg is
  attribute vendor : string;
  attribute cost   : natural;
  constant FAMILIES : string := "xc7 ecp5 ice40";
  function family_index(f : string) return integer;
  function div_bits(ratio : positive) return positive;
end package;

package body family_pkg is
  function family_index(f : string) return integer is
  begin
    if f = "xc7" then
      return 0;
    elsif f = "ecp5" then
      return 1;
    elsif f = "ice40" then
      return 2;
    end if;
    return -1;
  end function;

  function div_bits(ratio : positive) return positive is
    variable b : positive := 1;
  begin
    while 2 ** b < ratio loop
      b := b + 1;
    end loop;
    return b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.family_pkg.all;

entity clk_div is
  generic (
    FAMILY : string   := "generic";
    RATIO  : positive := 4;
    BITS   : positive := div_bits(RATIO);
    PHASE  : natural  := 0
  );
  port (
    clk   : in  std_logic;
    tick  : out std_logic;
    count : out unsigned(BITS - 1 downto 0)
  );
  attribute vendor of clk_div : entity is "portable";
end entity;

architecture rtl of clk_div is
  constant IDX : integer := family_index(FAMILY);
  signal cnt   : unsigned(BITS - 1 downto 0) := to_unsigned(PHASE mod RATIO, BITS);
  attribute cost of cnt : signal is BITS * (IDX + 2);
begin
  assert PHASE < RATIO
    report clk_div'simple_name & ": PHASE " & integer'image(PHASE) & " not below RATIO " & integer'image(RATIO)
    severity warning;

  process (clk)
  begin
    if rising_edge(clk) then
      if cnt = RATIO - 1 then
        cnt <= (others => '0');
      else
        cnt <= cnt + 1;
      end if;
    end if;
  end process;
  count <= cnt;

  g_impl : if f_xc7 : IDX = 0 generate
    tick <= '1' when cnt = RATIO - 1 else '0';
  elsif f_lattice : IDX = 1 or IDX = 2 generate
    signal t : std_logic := '0';
  begin
    process (clk)
    begin
      if rising_edge(clk) then
        t <= '1' when cnt = RATIO - 2 or (RATIO = 1) else '0';
      end if;
    end process;
    tick <= t;
  else f_generic : generate
    tick <= '1' when cnt = 0 else '0';
  end generate;

  process
  begin
    wait for BITS * 1 ps;
    report cnt'simple_name & " of " & FAMILY & " costs " & integer'image(cnt'cost) & ", " & clk_div'vendor
      & ", ratio " & integer'image(RATIO) & " in " & integer'image(BITS) & " bits";
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.family_pkg.all;

entity tb is
  generic (
    FAMILY : string := "ecp5";
    RATIO  : positive := 3;
    CYCLES : natural := 12
  );
end entity;

architecture sim of tb is
  component clk_div is
    generic (
      FAMILY : string   := "xc7";
      RATIO  : positive := 5;
      BITS   : positive := 3;
      PHASE  : natural  := 1
    );
    port (
      clk   : in  std_logic;
      tick  : out std_logic;
      count : out unsigned
    );
  end component;

  signal clk                 : std_logic := '0';
  signal done                : boolean := false;
  signal t_comp, t_ent, t_fam : std_logic;
  signal c_comp              : unsigned(2 downto 0);
  signal c_ent               : unsigned(div_bits(RATIO) - 1 downto 0);
  signal c_fam               : unsigned(3 downto 0);
  attribute cost of t_fam : signal is 7;
begin
  clk <= not clk after 5 ns when not done;

  u_comp : clk_div port map (clk => clk, tick => t_comp, count => c_comp);
  u_ent  : entity work.clk_div generic map (FAMILY, RATIO) port map (clk, t_ent, c_ent);
  u_fam  : component clk_div
    generic map (FAMILY => FAMILY, RATIO => 2 * RATIO + 1, BITS => 4, PHASE => open)
    port map (clk => clk, tick => t_fam, count => c_fam);

  process
    variable s_comp, s_ent, s_fam : string(1 to CYCLES);
  begin
    report "families " & FAMILIES & ", chosen " & FAMILY & " = " & integer'image(family_index(FAMILY))
      & ", " & t_fam'simple_name & " costs " & integer'image(t_fam'cost);
    for n in 1 to CYCLES loop
      wait until rising_edge(clk);
      wait for 1 ns;
      s_comp(n) := std_logic'image(t_comp)(2);
      s_ent(n)  := std_logic'image(t_ent)(2);
      s_fam(n)  := std_logic'image(t_fam)(2);
    end loop;
    report "comp " & s_comp & " ent " & s_ent & " fam " & s_fam & " counts " & to_string(c_comp) & " "
      & to_string(c_ent) & " " & to_string(c_fam);
    done <= true;
    wait;
  end process;
end architecture;
