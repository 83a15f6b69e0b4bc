library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library memlib;
use memlib.mem_pkg.all;
library tbutil;
use tbutil.rand_pkg.all;
use tbutil.log_pkg.all;

entity tb is
  generic (REQUESTS : positive := 400; SLOW : boolean := false; CLK_PERIOD : time := 10 ns);
end entity;

architecture sim of tb is
  function pick(use_slow : boolean) return timing_t is
  begin
    if use_slow then
      return SPEED_SLOW;
    end if;
    return SPEED_FAST;
  end function;
  constant TIMING : timing_t := pick(SLOW);

  type queue_t is protected
    procedure put(w : word_t);
    impure function get return word_t;
    impure function size return natural;
  end protected;
  type queue_t is protected body
    type store_t is array (0 to 63) of word_t;
    variable store : store_t;
    variable head, tail, count : natural := 0;
    procedure put(w : word_t) is
    begin
      assert count < 64 report "queue overflow" severity failure;
      store(tail) := w;
      tail := (tail + 1) mod 64;
      count := count + 1;
    end procedure;
    impure function get return word_t is
      variable w : word_t;
    begin
      assert count > 0 report "queue underflow" severity failure;
      w := store(head);
      head := (head + 1) mod 64;
      count := count - 1;
      return w;
    end function;
    impure function size return natural is
    begin
      return count;
    end function;
  end protected body;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req : request_t := REQUEST_NONE;
  signal ready, rvalid : std_logic;
  signal cmd : cmd_t;
  signal bank : bank_t;
  signal row : row_t;
  signal col : col_t;
  signal wdata, rdata : word_t;
  signal stats : stats_t;
  signal violations : natural;
  signal done : boolean := false;
  signal read_errors, reads_checked : natural := 0;
  shared variable expected : queue_t;
  shared variable rng : rand_t;
begin
  clk <= not clk after CLK_PERIOD / 2 when not done;

  ctrl : entity memlib.mem_ctrl
    generic map (TIMING => TIMING, CLK_PERIOD => CLK_PERIOD)
    port map (clk, rst, req, ready, cmd, bank, row, col, wdata, stats);

  dram : entity memlib.sdram_model
    generic map (TIMING => TIMING, CLK_PERIOD => CLK_PERIOD)
    port map (clk => clk, cmd => cmd, bank => bank, row => row, col => col, wdata => wdata, rdata => rdata,
      rvalid => rvalid, violations => violations);

  checker : process (clk)
    variable want : word_t;
  begin
    if rising_edge(clk) and rvalid = '1' then
      want := expected.get;
      reads_checked <= reads_checked + 1;
      if rdata /= want then
        read_errors <= read_errors + 1;
        log("read " & to_hstring(rdata) & ", expected " & to_hstring(want));
      end if;
    end if;
  end process;

  stim : process
    type shadow_t is array (0 to 8 * BANKS * 2 ** COL_W - 1) of word_t;
    variable shadow : shadow_t := (others => (others => 'U'));
    variable written : std_logic_vector(shadow_t'range) := (others => '0');
    variable addr : unsigned(ROW_W + COL_W + 1 downto 0);
    variable r, b, c, idx : natural;
    variable last_row : natural := 0;
    variable writes, reads : natural := 0;
    variable start : time;
  begin
    rng.seed(17, 4242);
    log("tRCD=" & integer'image(cycles(TIMING.t_rcd, CLK_PERIOD)) & " tRP=" &
      integer'image(cycles(TIMING.t_rp, CLK_PERIOD)) & " tRAS=" & integer'image(cycles(TIMING.t_ras, CLK_PERIOD)) &
      " CL=" & integer'image(TIMING.t_cas) & " tREFI=" & integer'image(cycles(TIMING.t_refi, CLK_PERIOD)) &
      " cycles");
    wait for 3 * CLK_PERIOD;
    rst <= '0';
    start := now;
    for n in 1 to REQUESTS loop
      if rng.chance(70) then
        r := last_row;
      else
        r := rng.below(8);
      end if;
      last_row := r;
      b := rng.below(BANKS);
      c := rng.below(8);
      idx := (r * BANKS + b) * 2 ** COL_W + c;
      addr := to_unsigned(r, ROW_W) & to_unsigned(b, 2) & to_unsigned(c, COL_W);
      req.addr <= addr;
      req.valid <= '1';
      if written(idx) = '0' or rng.chance(40) then
        req.write <= '1';
        req.data <= std_logic_vector(rng.vector(16));
        writes := writes + 1;
      else
        req.write <= '0';
        reads := reads + 1;
      end if;
      loop
        wait until rising_edge(clk);
        exit when ready = '1';
      end loop;
      if req.write = '1' then
        shadow(idx) := req.data;
        written(idx) := '1';
      else
        expected.put(shadow(idx));
      end if;
      req.valid <= '0';
      if rng.chance(20) then
        wait until rising_edge(clk);
      end if;
    end loop;
    for i in 1 to 10 loop
      wait until rising_edge(clk);
    end loop;
    log("requests " & integer'image(REQUESTS) & " (" & integer'image(writes) & " writes, " &
      integer'image(reads) & " reads) in " & integer'image((now - start) / CLK_PERIOD) & " cycles");
    log_summary("hits", stats.hits, REQUESTS);
    log_summary("misses", stats.misses, REQUESTS);
    log_summary("conflicts", stats.conflicts, REQUESTS);
    log_summary("refreshes", stats.refreshes, REQUESTS);
    log("reads checked " & integer'image(reads_checked) & ", errors " & integer'image(read_errors) &
      ", timing violations " & integer'image(violations) & ", pending " & integer'image(expected.size));
    assert read_errors = 0 and violations = 0 and reads_checked = reads report "memory test failed" severity error;
    done <= true;
    wait;
  end process;
end architecture;
