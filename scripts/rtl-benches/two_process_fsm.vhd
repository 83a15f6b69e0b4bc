-- Four instances of a two-process FSM whose state is a record (an enumeration, two unsigned counters and a
-- flag), copied to a variable, updated and assigned back each clock.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package fsm_pkg is
  type mode_t is (IDLE, LOAD, RUN, DRAIN, DONE);
  type state_t is record
    mode  : mode_t;
    count : unsigned(7 downto 0);
    sum   : unsigned(15 downto 0);
    busy  : std_logic;
  end record;
  constant STATE_INIT : state_t := (IDLE, (others => '0'), (others => '0'), '0');
end package;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.fsm_pkg.all;
entity fsm is
  port (clk, rst, start : in std_logic; data : in unsigned(7 downto 0);
        busy : out std_logic; result : out unsigned(15 downto 0));
end entity;
architecture rtl of fsm is
  signal r, rin : state_t;
begin
  comb : process (all)
    variable v : state_t;
  begin
    v := r;
    case r.mode is
      when IDLE => v.busy := '0'; if start = '1' then v.mode := LOAD; end if;
      when LOAD => v.count := data; v.sum := (others => '0'); v.busy := '1'; v.mode := RUN;
      when RUN =>
        v.sum := r.sum + r.count;
        if r.count = 0 then v.mode := DRAIN; else v.count := r.count - 1; end if;
      when DRAIN => v.mode := DONE;
      when DONE => v.busy := '0'; v.mode := IDLE;
    end case;
    rin <= v;
  end process;
  seq : process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then r <= STATE_INIT; else r <= rin; end if;
    end if;
  end process;
  busy <= r.busy; result <= r.sum;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is generic (CYCLES : natural := 200000); end entity;
architecture sim of tb is
  signal clk, rst, start : std_logic := '0';
  signal data : unsigned(7 downto 0) := x"05";
  type res_arr is array (0 to 3) of unsigned(15 downto 0);
  signal res : res_arr;
  signal busy : std_logic_vector(0 to 3);
begin
  g : for k in 0 to 3 generate
    u : entity work.fsm port map (clk, rst, start, data + k, busy(k), res(k));
  end generate;
  clk <= not clk after 5 ns;
  process
    variable total : unsigned(31 downto 0) := (others => '0');
  begin
    rst <= '1'; wait until rising_edge(clk); rst <= '0';
    for i in 0 to CYCLES loop
      wait until rising_edge(clk);
      start <= '1' when busy(0) = '0' else '0';
      if busy(0) = '0' then data <= data + 3; total := total + res(0) + res(3); end if;
    end loop;
    report "total " & to_hstring(total);
    std.env.finish;
  end process;
end architecture;
