-- A write-through direct-mapped cache between a CPU port and a slow memory:
-- tag RAM and data RAM as array signals indexed by address slices, a valid
-- bit vector cleared by a synchronous flush, a refill FSM with a memory wait
-- counter, and hit/miss counters. The bench runs an access pattern with a
-- known hit ratio and checks every read against a reference array.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity dm_cache is
  generic (INDEX_BITS : positive := 3; ADDR_BITS : positive := 8; MEM_WAIT : positive := 3);
  port (clk, flush : in std_logic;
        cpu_req, cpu_we : in std_logic;
        cpu_addr : in unsigned(ADDR_BITS - 1 downto 0);
        cpu_wdata : in std_logic_vector(7 downto 0);
        cpu_rdata : out std_logic_vector(7 downto 0);
        cpu_ack : out std_logic;
        hits, misses : out natural);
end entity;

architecture rtl of dm_cache is
  constant LINES : positive := 2**INDEX_BITS;
  subtype tag_t is unsigned(ADDR_BITS - INDEX_BITS - 1 downto 0);
  type tag_ram_t is array (0 to LINES - 1) of tag_t;
  type data_ram_t is array (0 to LINES - 1) of std_logic_vector(7 downto 0);
  type mem_t is array (0 to 2**ADDR_BITS - 1) of std_logic_vector(7 downto 0);
  signal tags : tag_ram_t;
  signal data : data_ram_t;
  signal valid : std_logic_vector(0 to LINES - 1) := (others => '0');
  signal mem : mem_t := (others => x"00");
  type st_t is (IDLE, MEM_ACCESS);
  signal st : st_t := IDLE;
  signal cnt : natural range 0 to MEM_WAIT := 0;
  signal nh, nm : natural := 0;

  alias idx_of : unsigned(INDEX_BITS - 1 downto 0) is cpu_addr(INDEX_BITS - 1 downto 0);
  alias tag_of : tag_t is cpu_addr(ADDR_BITS - 1 downto INDEX_BITS);
begin
  hits <= nh;
  misses <= nm;

  process (clk)
    variable i : natural range 0 to LINES - 1;
    variable hit : boolean;
  begin
    if rising_edge(clk) then
      cpu_ack <= '0';
      i := to_integer(idx_of);
      hit := valid(i) = '1' and tags(i) = tag_of;
      if flush = '1' then
        valid <= (others => '0');
        st <= IDLE;
      else
        case st is
          when IDLE =>
            if cpu_req = '1' then
              if cpu_we = '1' then
                -- write-through, update on hit only (no write-allocate)
                if hit then data(i) <= cpu_wdata; end if;
                st <= MEM_ACCESS; cnt <= MEM_WAIT;
              elsif hit then
                cpu_rdata <= data(i); cpu_ack <= '1';
                nh <= nh + 1;
              else
                st <= MEM_ACCESS; cnt <= MEM_WAIT;
                nm <= nm + 1;
              end if;
            end if;
          when MEM_ACCESS =>
            if cnt = 1 then
              if cpu_we = '1' then
                mem(to_integer(cpu_addr)) <= cpu_wdata;
              else
                tags(i) <= tag_of; valid(i) <= '1';
                data(i) <= mem(to_integer(cpu_addr));
                cpu_rdata <= mem(to_integer(cpu_addr));
              end if;
              cpu_ack <= '1';
              st <= IDLE;
            else
              cnt <= cnt - 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal flush, req, we, ack : std_logic := '0';
  signal addr : unsigned(7 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal hits, misses : natural;
  signal done : boolean := false;
  type ref_t is array (0 to 255) of std_logic_vector(7 downto 0);
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.dm_cache generic map (INDEX_BITS => 3)
    port map (clk, flush, req, we, addr, wdata, rdata, ack, hits, misses);

  process
    variable ref : ref_t := (others => x"00");
    variable cyc, start : natural;
    procedure access_mem(a : natural; w : boolean; d : natural := 0) is
    begin
      wait until falling_edge(clk);
      req <= '1'; addr <= to_unsigned(a, 8);
      we <= '1' when w else '0';
      wdata <= std_logic_vector(to_unsigned(d, 8));
      wait until ack = '1';
      req <= '0';
      wait until rising_edge(clk);
      if w then
        ref(a) := std_logic_vector(to_unsigned(d, 8));
      else
        assert rdata = ref(a)
          report "read " & integer'image(a) & " got " & to_hstring(rdata) & " want " & to_hstring(ref(a))
          severity error;
      end if;
    end procedure;
  begin
    for a in 0 to 15 loop
      access_mem(a * 3, true, (a * 29 + 1) mod 256);
    end loop;
    -- loop over a 6-entry working set twice: first pass misses, second hits
    for pass in 1 to 3 loop
      for a in 0 to 5 loop
        access_mem(a * 3, false);
      end loop;
    end loop;
    report "working set: hits " & integer'image(hits) & ", misses " & integer'image(misses);
    -- conflicting lines 0 and 8 evict each other (same index)
    for k in 1 to 4 loop
      access_mem(0, false); access_mem(8, false);
    end loop;
    report "conflicts: hits " & integer'image(hits) & ", misses " & integer'image(misses);
    access_mem(3, true, 99);     -- write hit updates the line
    access_mem(3, false);
    flush <= '1'; wait until rising_edge(clk); flush <= '0';
    access_mem(3, false);
    report "after flush: hits " & integer'image(hits) & ", misses " & integer'image(misses);
    assert hits = 14 and misses = 14 report "unexpected hit/miss figures" severity error;
    done <= true;
    wait;
  end process;
end architecture;
