-- A direct-mapped write-back cache in front of a slow memory model, driven by random reads and
-- writes (uniform from math_real) and checked against a reference array of the whole memory.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cache_pkg is
  constant ADDR_BITS  : positive := 10;
  constant INDEX_BITS : positive := 3;
  constant WORD_BITS  : positive := 16;
  constant TAG_BITS   : positive := ADDR_BITS - INDEX_BITS;
  subtype addr_t is unsigned(ADDR_BITS - 1 downto 0);
  subtype word_t is std_logic_vector(WORD_BITS - 1 downto 0);

  type cpu_req_t is record
    valid : std_logic;
    write : std_logic;
    addr  : addr_t;
    data  : word_t;
  end record;

  type mem_req_t is record
    valid : std_logic;
    write : std_logic;
    addr  : addr_t;
    data  : word_t;
  end record;

  type stats_t is record
    hits, misses, writebacks : natural;
  end record;

  constant CPU_IDLE : cpu_req_t := ('0', '0', (others => '0'), (others => '0'));
  constant MEM_IDLE : mem_req_t := ('0', '0', (others => '0'), (others => '0'));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cache_pkg.all;

entity memory_model is
  generic (LATENCY : positive := 3);
  port (
    clk   : in std_logic;
    req   : in mem_req_t;
    ready : out std_logic;
    rdata : out word_t
  );
end entity;

architecture behav of memory_model is
begin
  process
    type mem_t is array (0 to 2 ** ADDR_BITS - 1) of word_t;
    variable mem : mem_t;
  begin
    for i in mem'range loop
      mem(i) := std_logic_vector(to_unsigned((i * 37 + 11) mod 65536, WORD_BITS));
    end loop;
    ready <= '0';
    loop
      wait until rising_edge(clk) and req.valid = '1';
      for i in 1 to LATENCY loop
        wait until rising_edge(clk);
      end loop;
      if req.write = '1' then
        mem(to_integer(req.addr)) := req.data;
      else
        rdata <= mem(to_integer(req.addr));
      end if;
      ready <= '1';
      wait until rising_edge(clk);
      ready <= '0';
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cache_pkg.all;

entity dm_cache is
  port (
    clk, rst  : in std_logic;
    cpu       : in cpu_req_t;
    cpu_ready : out std_logic;
    cpu_rdata : out word_t;
    mem       : out mem_req_t;
    mem_ready : in std_logic;
    mem_rdata : in word_t;
    stats     : out stats_t
  );
end entity;

architecture rtl of dm_cache is
  type line_t is record
    valid : boolean;
    dirty : boolean;
    tag   : unsigned(TAG_BITS - 1 downto 0);
    data  : word_t;
  end record;
  type lines_t is array (0 to 2 ** INDEX_BITS - 1) of line_t;
  type state_t is (S_IDLE, S_WRITEBACK, S_FILL, S_DONE);

  signal lines : lines_t := (others => (false, false, (others => '0'), (others => '0')));
  signal state : state_t := S_IDLE;
  signal st    : stats_t := (0, 0, 0);

  function index_of(a : addr_t) return natural is
  begin
    return to_integer(a(INDEX_BITS - 1 downto 0));
  end function;

  function tag_of(a : addr_t) return unsigned is
  begin
    return a(ADDR_BITS - 1 downto INDEX_BITS);
  end function;
begin
  stats <= st;

  process (clk)
    variable ln : line_t;
    variable ix : natural;
  begin
    if rising_edge(clk) then
      cpu_ready <= '0';
      if rst = '1' then
        state <= S_IDLE;
        mem   <= MEM_IDLE;
        lines <= (others => (false, false, (others => '0'), (others => '0')));
      else
        ix := index_of(cpu.addr);
        ln := lines(ix);
        case state is
          when S_IDLE =>
            if cpu.valid = '1' then
              if ln.valid and ln.tag = tag_of(cpu.addr) then
                st.hits <= st.hits + 1;
                if cpu.write = '1' then
                  ln.data  := cpu.data;
                  ln.dirty := true;
                  lines(ix) <= ln;
                end if;
                cpu_rdata <= ln.data;
                cpu_ready <= '1';
                state     <= S_DONE;
              else
                st.misses <= st.misses + 1;
                if ln.valid and ln.dirty then
                  st.writebacks <= st.writebacks + 1;
                  mem <= ('1', '1', ln.tag & cpu.addr(INDEX_BITS - 1 downto 0), ln.data);
                  state <= S_WRITEBACK;
                else
                  mem <= ('1', '0', cpu.addr, (others => '0'));
                  state <= S_FILL;
                end if;
              end if;
            end if;
          when S_WRITEBACK =>
            mem.valid <= '0';
            if mem_ready = '1' then
              mem   <= ('1', '0', cpu.addr, (others => '0'));
              state <= S_FILL;
            end if;
          when S_FILL =>
            mem.valid <= '0';
            if mem_ready = '1' then
              ln := (valid => true, dirty => false, tag => tag_of(cpu.addr), data => mem_rdata);
              if cpu.write = '1' then
                ln.data  := cpu.data;
                ln.dirty := true;
              end if;
              lines(ix) <= ln;
              cpu_rdata <= ln.data;
              cpu_ready <= '1';
              state     <= S_DONE;
            end if;
          when S_DONE =>
            -- One idle cycle while the requester drops its request.
            state <= S_IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.cache_pkg.all;

entity tb is
end entity;

architecture random_traffic of tb is
  signal clk       : std_logic := '0';
  signal rst       : std_logic := '1';
  signal cpu       : cpu_req_t := CPU_IDLE;
  signal cpu_ready : std_logic;
  signal cpu_rdata : word_t;
  signal mem       : mem_req_t;
  signal mem_ready : std_logic;
  signal mem_rdata : word_t;
  signal stats     : stats_t;
  signal done      : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.dm_cache
    port map (clk, rst, cpu, cpu_ready, cpu_rdata, mem, mem_ready, mem_rdata, stats);

  backing : entity work.memory_model generic map (LATENCY => 3)
    port map (clk => clk, req => mem, ready => mem_ready, rdata => mem_rdata);

  traffic : process
    type ref_t is array (0 to 2 ** ADDR_BITS - 1) of word_t;
    variable ref : ref_t;
    variable seed1 : positive := 20240611;
    variable seed2 : positive := 97;
    variable r : real;
    variable a : natural;
    variable hot : natural := 0;
    variable w : word_t;
    variable mismatches, reads, writes : natural := 0;
    variable cycles : natural;
    constant OPS : natural := 400;

    impure function uniform_int(lo, hi : integer) return integer is
      variable u : real;
    begin
      uniform(seed1, seed2, u);
      return lo + integer(floor(u * real(hi - lo + 1)));
    end function;
  begin
    for i in ref'range loop
      ref(i) := std_logic_vector(to_unsigned((i * 37 + 11) mod 65536, WORD_BITS));
    end loop;
    wait for 22 ns;
    rst <= '0';
    wait until rising_edge(clk);
    for op in 1 to OPS loop
      -- Mostly a small working set, sometimes anywhere.
      uniform(seed1, seed2, r);
      if r < 0.7 then
        a := (hot + uniform_int(0, 15)) mod 2 ** ADDR_BITS;
      else
        a := uniform_int(0, 2 ** ADDR_BITS - 1);
      end if;
      if op mod 100 = 0 then
        hot := uniform_int(0, 2 ** ADDR_BITS - 1);
      end if;
      uniform(seed1, seed2, r);
      cycles := 0;
      if r < 0.35 then
        w := std_logic_vector(to_unsigned(uniform_int(0, 65535), WORD_BITS));
        cpu <= ('1', '1', to_unsigned(a, ADDR_BITS), w);
        ref(a) := w;
        writes := writes + 1;
      else
        cpu <= ('1', '0', to_unsigned(a, ADDR_BITS), (others => '0'));
        reads := reads + 1;
      end if;
      loop
        wait until rising_edge(clk);
        cycles := cycles + 1;
        exit when cpu_ready = '1';
        assert cycles < 50 report "no answer for address " & integer'image(a) severity failure;
      end loop;
      if cpu.write = '0' and cpu_rdata /= ref(a) then
        mismatches := mismatches + 1;
        report "read " & integer'image(a) & " gave x" & to_hstring(cpu_rdata) & " expected x"
          & to_hstring(ref(a)) severity error;
      end if;
      cpu <= CPU_IDLE;
      wait until rising_edge(clk);
      if op mod 80 = 0 then
        report "op " & integer'image(op) & ": hits " & integer'image(stats.hits) & " misses "
          & integer'image(stats.misses) & " writebacks " & integer'image(stats.writebacks)
          & " last " & integer'image(a) & " in " & integer'image(cycles) & " cycles";
      end if;
    end loop;
    -- A final sweep through the cache over a strided set of addresses.
    for k in 0 to 63 loop
      a := (k * 97 + 3) mod 2 ** ADDR_BITS;
      cpu <= ('1', '0', to_unsigned(a, ADDR_BITS), (others => '0'));
      wait until rising_edge(clk) and cpu_ready = '1';
      if cpu_rdata /= ref(a) then
        mismatches := mismatches + 1;
        report "sweep " & integer'image(a) & " gave x" & to_hstring(cpu_rdata) & " expected x"
          & to_hstring(ref(a)) severity error;
      end if;
      cpu <= CPU_IDLE;
      wait until rising_edge(clk);
    end loop;
    report "reads " & integer'image(reads) & " writes " & integer'image(writes) & " mismatches "
      & integer'image(mismatches) & " hit rate "
      & to_string(real(stats.hits) / real(stats.hits + stats.misses), 3) & " at " & time'image(now);
    done <= true;
    assert mismatches = 0 report "cache returned stale data" severity failure;
    wait;
  end process;
end architecture;
