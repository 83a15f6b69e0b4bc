-- PRBS generator and self-synchronising checker for PRBS7/PRBS15/PRBS23 selected by tap generics held in
-- a constant table indexed by an enumeration, with error insertion and lock detection.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package prbs_pkg is
  type prbs_kind_t is (PRBS7, PRBS15, PRBS23);
  type taps_t is record
    order : positive;
    tap : positive;
  end record;
  type taps_table_t is array (prbs_kind_t) of taps_t;
  constant TAPS : taps_table_t := (PRBS7 => (7, 6), PRBS15 => (15, 14), PRBS23 => (23, 18));
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.prbs_pkg.all;

entity prbs_gen is
  generic (KIND : prbs_kind_t);
  port (clk, en, inject : in std_logic; bit_o : out std_logic);
end entity;

architecture rtl of prbs_gen is
  constant N : positive := TAPS(KIND).order;
  signal state : std_logic_vector(1 to N) := (others => '1');
begin
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) and en = '1' then
      fb := state(N) xor state(TAPS(KIND).tap);
      state <= fb & state(1 to N - 1);
      bit_o <= fb xor inject;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.prbs_pkg.all;

entity prbs_check is
  generic (KIND : prbs_kind_t; LOCK_AFTER : positive := 32);
  port (clk, en, bit_i : in std_logic; error_o : out std_logic; locked : out boolean);
end entity;

architecture rtl of prbs_check is
  constant N : positive := TAPS(KIND).order;
  signal state : std_logic_vector(1 to N) := (others => '0');
  signal good : natural := 0;
begin
  locked <= good >= LOCK_AFTER;
  process (clk)
    variable expected : std_logic;
  begin
    if rising_edge(clk) and en = '1' then
      expected := state(N) xor state(TAPS(KIND).tap);
      -- the checker loads the received bits, so it synchronises on any N error-free bits
      state <= bit_i & state(1 to N - 1);
      error_o <= expected xor bit_i;
      if expected = bit_i then
        if good < LOCK_AFTER then good <= good + 1; end if;
      else
        good <= 0;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.prbs_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal en : std_logic := '0';
  signal finished : boolean := false;
  type err_counts_t is array (prbs_kind_t) of natural;
  signal errs : err_counts_t := (others => 0);
begin
  clk <= not clk after 5 ns when not finished;

  kinds : for k in prbs_kind_t generate
    signal inject, line, err : std_logic := '0';
    signal locked : boolean;
  begin
    gen : entity work.prbs_gen generic map (KIND => k) port map (clk, en, inject, line);
    chk : entity work.prbs_check generic map (KIND => k) port map (clk, en, line, err, locked);
    count : process (clk) begin
      if rising_edge(clk) and err = '1' and now > 500 ns then
        errs(k) <= errs(k) + 1;
      end if;
    end process;
    inj : process begin
      wait for 1 us;
      for i in 1 to 3 + prbs_kind_t'pos(k) loop
        wait until rising_edge(clk);
        inject <= '1';
        wait until rising_edge(clk);
        inject <= '0';
        for j in 1 to 40 loop
          wait until rising_edge(clk);
        end loop;
      end loop;
      wait;
    end process;
    show : process
    begin
      wait for 4 us + prbs_kind_t'pos(k) * 1 ns;
      report prbs_kind_t'image(k) & " (order " & integer'image(TAPS(k).order) & "): locked "
        & boolean'image(locked) & ", error bits after start-up " & integer'image(errs(k));
      wait;
    end process;
  end generate;

  process begin
    wait for 20 ns;
    en <= '1';
    wait for 4100 ns;
    finished <= true;
    wait;
  end process;
end architecture;
