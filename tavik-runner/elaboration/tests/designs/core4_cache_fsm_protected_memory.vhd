-- A direct-mapped write-back cache in front of a slow memory. The controller is an FSM (compare, write
-- back, allocate); the memory is a bench model holding its words in a protected type with an access-typed
-- array, answering after a fixed latency. The bench runs a pattern of reads and writes, checks each read
-- against a shadow copy and the hit/miss counts against the expected ones, then flushes and compares
-- the memory image.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_model_pkg is
  subtype word_t is std_logic_vector(15 downto 0);
  type memory_t is protected
    procedure init(words : positive; seed : natural);
    impure function read(addr : natural) return word_t;
    procedure write(addr : natural; data : word_t);
    impure function size return natural;
    impure function accesses return natural;
  end protected;
end package;

package body mem_model_pkg is
  type memory_t is protected body
    type word_array is array (natural range <>) of word_t;
    type word_array_ptr is access word_array;
    variable store : word_array_ptr := null;
    variable count : natural := 0;

    procedure init(words : positive; seed : natural) is
    begin
      if store /= null then
        deallocate(store);
      end if;
      store := new word_array(0 to words - 1);
      for i in store'range loop
        store(i) := std_logic_vector(to_unsigned((i * 37 + seed) mod 65536, 16));
      end loop;
    end procedure;

    impure function read(addr : natural) return word_t is
    begin
      count := count + 1;
      return store(addr);
    end function;

    procedure write(addr : natural; data : word_t) is
    begin
      count := count + 1;
      store(addr) := data;
    end procedure;

    impure function size return natural is
    begin
      return store'length;
    end function;

    impure function accesses return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_model_pkg.word_t;

entity cache is
  generic (INDEX_BITS : positive := 3; ADDR_BITS : positive := 8);
  port (clk, rst : in std_logic;
        -- processor side
        req, we : in std_logic; addr : in unsigned(ADDR_BITS - 1 downto 0);
        wdata : in word_t; rdata : out word_t; ready : out std_logic;
        flush : in std_logic; flushed : out std_logic;
        -- memory side
        mreq, mwe : out std_logic; maddr : out unsigned(ADDR_BITS - 1 downto 0);
        mwdata : out word_t; mrdata : in word_t; mack : in std_logic;
        hits, misses : out natural);
end entity;

architecture rtl of cache is
  constant NUM_LINES : positive := 2 ** INDEX_BITS;
  subtype tag_t is unsigned(ADDR_BITS - INDEX_BITS - 1 downto 0);
  type line_t is record
    valid, dirty : boolean;
    tag : tag_t;
    data : word_t;
  end record;
  type lines_t is array (0 to NUM_LINES - 1) of line_t;
  type state_t is (IDLE, COMPARE, WRITE_BACK, ALLOCATE, FLUSHING, FLUSH_WAIT, DONE_FLUSH);
  signal state : state_t := IDLE;
  signal lines : lines_t := (others => (false, false, (others => '0'), (others => '0')));
  signal cur_addr : unsigned(ADDR_BITS - 1 downto 0);
  signal cur_we : std_logic;
  signal cur_data : word_t;
  signal flush_idx : natural range 0 to NUM_LINES := 0;
  signal hit_count, miss_count : natural := 0;

  function index_of(a : unsigned) return natural is
  begin
    return to_integer(a(INDEX_BITS - 1 downto 0));
  end function;

  function tag_of(a : unsigned) return tag_t is
  begin
    return a(ADDR_BITS - 1 downto INDEX_BITS);
  end function;
begin
  hits <= hit_count;
  misses <= miss_count;

  fsm : process (clk)
    variable ln : line_t;
    variable idx : natural range 0 to NUM_LINES - 1;
  begin
    if rising_edge(clk) then
      ready <= '0';
      if rst = '1' then
        state <= IDLE;
        mreq <= '0';
        flushed <= '0';
      else
        case state is
          when IDLE =>
            flushed <= '0';
            if flush = '1' then
              flush_idx <= 0;
              state <= FLUSHING;
            elsif req = '1' then
              cur_addr <= addr;
              cur_we <= we;
              cur_data <= wdata;
              state <= COMPARE;
            end if;
          when COMPARE =>
            idx := index_of(cur_addr);
            ln := lines(idx);
            if ln.valid and ln.tag = tag_of(cur_addr) then
              hit_count <= hit_count + 1;
              if cur_we = '1' then
                ln.data := cur_data;
                ln.dirty := true;
                lines(idx) <= ln;
              end if;
              rdata <= ln.data;
              ready <= '1';
              state <= IDLE;
            else
              miss_count <= miss_count + 1;
              mreq <= '1';
              if ln.valid and ln.dirty then
                mwe <= '1';
                maddr <= ln.tag & to_unsigned(idx, INDEX_BITS);
                mwdata <= ln.data;
                state <= WRITE_BACK;
              else
                mwe <= '0';
                maddr <= cur_addr;
                state <= ALLOCATE;
              end if;
            end if;
          when WRITE_BACK =>
            if mack = '1' then
              mwe <= '0';
              maddr <= cur_addr;
              state <= ALLOCATE;
            end if;
          when ALLOCATE =>
            if mack = '1' then
              mreq <= '0';
              lines(index_of(cur_addr)) <= (true, false, tag_of(cur_addr), mrdata);
              state <= COMPARE;
            end if;
          when FLUSHING =>
            if flush_idx = NUM_LINES then
              state <= DONE_FLUSH;
            elsif lines(flush_idx).valid and lines(flush_idx).dirty then
              mreq <= '1';
              mwe <= '1';
              maddr <= lines(flush_idx).tag & to_unsigned(flush_idx, INDEX_BITS);
              mwdata <= lines(flush_idx).data;
              state <= FLUSH_WAIT;
            else
              flush_idx <= flush_idx + 1;
            end if;
          when FLUSH_WAIT =>
            if mack = '1' then
              mreq <= '0';
              mwe <= '0';
              lines(flush_idx).dirty <= false;
              flush_idx <= flush_idx + 1;
              state <= FLUSHING;
            end if;
          when DONE_FLUSH =>
            flushed <= '1';
            state <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_model_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant ADDR_BITS : positive := 8;
  constant LATENCY : positive := 3;
  shared variable memory : memory_t;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, we, ready, flush, flushed, mreq, mwe, mack : std_logic := '0';
  signal addr, maddr : unsigned(ADDR_BITS - 1 downto 0) := (others => '0');
  signal wdata, rdata, mwdata, mrdata : word_t := (others => '0');
  signal hits, misses : natural;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop else '0';

  dut : entity work.cache
    generic map (INDEX_BITS => 3, ADDR_BITS => ADDR_BITS)
    port map (clk, rst, req, we, addr, wdata, rdata, ready, flush, flushed,
              mreq, mwe, maddr, mwdata, mrdata, mack, hits, misses);

  -- Slow memory: acknowledges LATENCY cycles after a request is seen; the cycle after an acknowledge
  -- starts nothing, as the request it answered is still up then.
  memory_side : process
  begin
    memory.init(2 ** ADDR_BITS, 11);
    loop
      wait until rising_edge(clk);
      mack <= '0';
      if mreq = '1' and mack = '0' then
        for i in 1 to LATENCY loop
          wait until rising_edge(clk);
        end loop;
        if mwe = '1' then
          memory.write(to_integer(maddr), mwdata);
        else
          mrdata <= memory.read(to_integer(maddr));
        end if;
        mack <= '1';
      end if;
    end loop;
  end process;

  cpu : process
    type shadow_t is array (0 to 2 ** ADDR_BITS - 1) of word_t;
    variable shadow : shadow_t;
    variable errors : natural := 0;
    type op_t is record
      write : boolean;
      a : natural;
    end record;
    type ops_t is array (positive range <>) of op_t;
    -- 8 lines: addresses 3 and 11 and 19 share index 3
    constant OPS : ops_t := ((false, 3), (false, 3), (true, 3), (false, 11), (false, 3), (true, 19),
                             (false, 19), (true, 4), (true, 5), (false, 4), (false, 200), (true, 200),
                             (false, 72), (false, 3), (true, 11), (false, 11));
    -- every access ends in a hit, a miss first refills its line
    constant EXPECTED_MISSES : natural := 10;
    constant EXPECTED_ACCESSES : natural := 13;

    procedure access_word(w : boolean; a : natural; d : word_t) is
    begin
      req <= '1';
      we <= '1' when w else '0';
      addr <= to_unsigned(a, ADDR_BITS);
      wdata <= d;
      wait until rising_edge(clk);
      req <= '0';
      wait until rising_edge(clk) and ready = '1';
    end procedure;
  begin
    for i in shadow'range loop
      shadow(i) := std_logic_vector(to_unsigned((i * 37 + 11) mod 65536, 16));
    end loop;
    wait for 20 ns;
    wait until rising_edge(clk);
    rst <= '0';
    for i in OPS'range loop
      if OPS(i).write then
        shadow(OPS(i).a) := std_logic_vector(to_unsigned(i * 1000, 16));
        access_word(true, OPS(i).a, shadow(OPS(i).a));
      else
        access_word(false, OPS(i).a, x"0000");
        if rdata /= shadow(OPS(i).a) then
          errors := errors + 1;
          report "read " & integer'image(OPS(i).a) & " = " & to_hstring(rdata) & ", expected "
                 & to_hstring(shadow(OPS(i).a)) severity error;
        end if;
      end if;
    end loop;
    wait until rising_edge(clk);
    report "hits " & integer'image(hits) & ", misses " & integer'image(misses) & ", memory accesses "
           & integer'image(memory.accesses);
    assert hits = OPS'length and misses = EXPECTED_MISSES and memory.accesses = EXPECTED_ACCESSES
      report "hit, miss or memory access count" severity error;
    flush <= '1';
    wait until rising_edge(clk);
    flush <= '0';
    wait until rising_edge(clk) and flushed = '1';
    for i in shadow'range loop
      if memory.read(i) /= shadow(i) then
        errors := errors + 1;
        report "memory word " & integer'image(i) & " stale after flush" severity error;
      end if;
    end loop;
    report "flush done at " & time'image(now) & ", " & integer'image(errors) & " errors";
    stop <= true;
    wait;
  end process;
end architecture;
