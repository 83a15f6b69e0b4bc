library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library mem_lib;
use mem_lib.mem_if_pkg.all;
library cache_lib;
use cache_lib.cache_pkg.all;

entity tb is
  generic (
    INDEX_W    : natural  := 3;
    OFFSET_W   : natural  := 2;
    WRITE_BACK : boolean  := true;
    READ_LAT   : positive := 5;
    WRITE_LAT  : positive := 3;
    OPS        : positive := 600
  );
end entity;

architecture sim of tb is
  constant PERIOD    : time := 10 ns;
  constant SIZE_LOG2 : positive := 10;
  signal clk     : std_logic := '0';
  signal rst     : std_logic := '1';
  signal cpu_req : mem_req_t := REQ_NONE;
  signal cpu_rsp : mem_rsp_t;
  signal mem_req : mem_req_t;
  signal mem_rsp : mem_rsp_t;
  signal stats   : cache_stats_t;
  signal reads, writes : natural;
  signal done    : boolean := false;

  type pattern_t is (SEQUENTIAL, LOOPING, CONFLICT, SCATTER);

  -- The address and kind of operation n of a pattern; r is a free-running random word.
  procedure next_op(pattern : pattern_t; n : natural; r : unsigned(31 downto 0);
                    variable addr : out natural; variable write : out boolean) is
    constant span : natural := 2 ** (INDEX_W + OFFSET_W);
  begin
    case pattern is
      when SEQUENTIAL => addr := (64 + n) mod 2 ** SIZE_LOG2;
                         write := n mod 4 = 3;
      when LOOPING    => addr := n mod (span / 2);
                         write := r(3 downto 0) = "0000";
      when CONFLICT   => addr := (n mod 3) * span + (n / 3) mod 4;
                         write := r(1 downto 0) = "01";
      when SCATTER    => addr := to_integer(r(9 downto 0));
                         write := r(12 downto 10) = "000" or r(12 downto 10) = "111";
    end case;
  end procedure;
begin
  clk <= not clk after PERIOD / 2 when not done;

  cache : entity cache_lib.dm_cache
    generic map (INDEX_W => INDEX_W, OFFSET_W => OFFSET_W, WRITE_BACK => WRITE_BACK)
    port map (clk => clk, rst => rst, cpu_req => cpu_req, cpu_rsp => cpu_rsp, mem_req => mem_req,
              mem_rsp => mem_rsp, stats => stats);

  memory : entity mem_lib.mem_model
    generic map (READ_LATENCY => READ_LAT, WRITE_LATENCY => WRITE_LAT, SIZE_LOG2 => SIZE_LOG2)
    port map (clk => clk, req => mem_req, rsp => mem_rsp, reads => reads, writes => writes);

  cpu : process
    type shadow_t is array (0 to 2 ** SIZE_LOG2 - 1) of word_t;
    variable shadow  : shadow_t;
    variable r       : unsigned(31 downto 0) := x"2545F491";
    variable addr    : natural;
    variable write   : boolean;
    variable we      : std_logic;
    variable errors  : natural := 0;
    variable nreads, nwrites : natural := 0;
    variable start_t : time;
    variable before  : cache_stats_t;
  begin
    for i in shadow'range loop
      shadow(i) := initial_word(i);
    end loop;
    wait for 2 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    for pattern in pattern_t loop
      start_t := now;
      before  := stats;
      for n in 0 to OPS / 4 - 1 loop
        r := r xor shift_left(r, 13);
        r := r xor shift_right(r, 17);
        r := r xor shift_left(r, 5);
        next_op(pattern, n, r, addr, write);
        if cpu_rsp.ready /= '1' then
          wait until cpu_rsp.ready = '1';
          wait until rising_edge(clk);
        end if;
        we := '1' when write else '0';
        cpu_req <= (valid => '1', we => we, addr => to_unsigned(addr, ADDR_W),
                    wdata => std_logic_vector(r));
        wait until rising_edge(clk);
        cpu_req.valid <= '0';
        wait until rising_edge(clk) and cpu_rsp.rvalid = '1';
        if write then
          shadow(addr) := std_logic_vector(r);
          nwrites := nwrites + 1;
        else
          nreads := nreads + 1;
          if cpu_rsp.rdata /= shadow(addr) then
            errors := errors + 1;
            report pattern_t'image(pattern) & " op " & integer'image(n) & ": read " & integer'image(addr)
              & " = x" & to_hstring(cpu_rsp.rdata) & ", expected x" & to_hstring(shadow(addr)) severity error;
          end if;
        end if;
      end loop;
      wait for 0 ns;
      report pattern_t'image(pattern) & ": " & integer'image(stats.hits - before.hits) & " hits, "
        & integer'image(stats.misses - before.misses) & " misses, "
        & integer'image(stats.writebacks - before.writebacks) & " writebacks in "
        & integer'image((now - start_t) / PERIOD) & " cycles";
    end loop;
    report "lines " & integer'image(2 ** INDEX_W) & " x " & integer'image(2 ** OFFSET_W) & " words, "
      & "write-back " & boolean'image(WRITE_BACK) & ", latency " & integer'image(READ_LAT) & "/"
      & integer'image(WRITE_LAT) & ": " & integer'image(nreads) & " reads, " & integer'image(nwrites)
      & " writes, " & image(stats) & "; memory " & integer'image(reads) & " reads, " & integer'image(writes)
      & " writes; errors " & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
