library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library mem_lib;
use mem_lib.mem_if_pkg.all;
use work.cache_pkg.all;

-- A direct-mapped cache of 2**INDEX_W lines of 2**OFFSET_W words. A miss fills the whole line, writing
-- the old one back first when it is dirty (write-back) ; with WRITE_BACK false every write also goes to
-- memory and lines are never dirty.
entity dm_cache is
  generic (
    INDEX_W    : natural := 4;
    OFFSET_W   : natural := 2;
    WRITE_BACK : boolean := true
  );
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    cpu_req : in  mem_req_t;
    cpu_rsp : out mem_rsp_t;
    mem_req : out mem_req_t;
    mem_rsp : in  mem_rsp_t;
    stats   : out cache_stats_t
  );
end entity;

architecture rtl of dm_cache is
  constant G     : geometry_t := (index_w => INDEX_W, offset_w => OFFSET_W);
  constant LINES : positive   := 2 ** INDEX_W;
  constant WORDS : positive   := 2 ** OFFSET_W;

  type state_t is (IDLE, EVICT, EVICT_WAIT, FILL, FILL_WAIT, THROUGH, THROUGH_WAIT, RESPOND);
  type tag_array_t is array (0 to LINES - 1) of unsigned(tag_w(G) - 1 downto 0);
  type data_array_t is array (0 to LINES * WORDS - 1) of word_t;

  signal state : state_t := IDLE;
  signal tags  : tag_array_t;
  signal valid : std_logic_vector(0 to LINES - 1) := (others => '0');
  signal dirty : std_logic_vector(0 to LINES - 1) := (others => '0');
  signal data  : data_array_t;
  signal pend  : mem_req_t := REQ_NONE;
  signal word_n : natural range 0 to WORDS;
  signal counts : cache_stats_t := STATS_ZERO;
begin
  cpu_rsp.ready <= '1' when state = IDLE and rst = '0' else '0';
  stats <= counts;

  process (clk)
    variable idx  : natural;
    variable slot : natural;

    procedure complete is
    begin
      -- The line now holds the address: serve the request from it.
      slot := idx * WORDS + offset_of(G, pend.addr);
      if pend.we = '0' or WRITE_BACK then
        cpu_rsp.rvalid <= '1';
      end if;
      if pend.we = '1' then
        data(slot) <= pend.wdata;
        if WRITE_BACK then
          dirty(idx) <= '1';
        end if;
      else
        cpu_rsp.rdata <= data(slot);
      end if;
    end procedure;
  begin
    if rising_edge(clk) then
      cpu_rsp.rvalid <= '0';
      if rst = '1' then
        state   <= IDLE;
        valid   <= (others => '0');
        dirty   <= (others => '0');
        mem_req <= REQ_NONE;
        counts  <= STATS_ZERO;
      else
        idx := index_of(G, pend.addr);
        case state is
          when IDLE =>
            if cpu_req.valid = '1' then
              pend <= cpu_req;
              idx  := index_of(G, cpu_req.addr);
              if valid(idx) = '1' and tags(idx) = tag_of(G, cpu_req.addr) then
                counts.hits <= counts.hits + 1;
                slot := idx * WORDS + offset_of(G, cpu_req.addr);
                if cpu_req.we = '1' then
                  data(slot) <= cpu_req.wdata;
                  if WRITE_BACK then
                    dirty(idx) <= '1';
                    cpu_rsp.rvalid <= '1';
                  else
                    state <= THROUGH;
                  end if;
                else
                  cpu_rsp.rdata  <= data(slot);
                  cpu_rsp.rvalid <= '1';
                end if;
              else
                counts.misses <= counts.misses + 1;
                word_n <= 0;
                if valid(idx) = '1' and dirty(idx) = '1' then
                  counts.writebacks <= counts.writebacks + 1;
                  state <= EVICT;
                else
                  state <= FILL;
                end if;
              end if;
            end if;
          when EVICT =>
            mem_req <= (valid => '1', we => '1', addr => line_base(G, tags(idx), idx) + word_n,
                        wdata => data(idx * WORDS + word_n));
            state <= EVICT_WAIT;
          when EVICT_WAIT =>
            if mem_req.valid = '1' and mem_rsp.ready = '1' then
              mem_req.valid <= '0';
            elsif mem_req.valid = '0' and mem_rsp.ready = '1' then
              if word_n = WORDS - 1 then
                dirty(idx) <= '0';
                word_n     <= 0;
                state      <= FILL;
              else
                word_n <= word_n + 1;
                state  <= EVICT;
              end if;
            end if;
          when FILL =>
            mem_req <= (valid => '1', we => '0', addr => line_base(G, tag_of(G, pend.addr), idx) + word_n,
                        wdata => (others => '0'));
            state <= FILL_WAIT;
          when FILL_WAIT =>
            if mem_req.valid = '1' and mem_rsp.ready = '1' then
              mem_req.valid <= '0';
            elsif mem_rsp.rvalid = '1' then
              data(idx * WORDS + word_n) <= mem_rsp.rdata;
              if word_n = WORDS - 1 then
                tags(idx)  <= tag_of(G, pend.addr);
                valid(idx) <= '1';
                state      <= RESPOND;
              else
                word_n <= word_n + 1;
                state  <= FILL;
              end if;
            end if;
          when RESPOND =>
            complete;
            if pend.we = '1' and not WRITE_BACK then
              state <= THROUGH;
            else
              state <= IDLE;
            end if;
          when THROUGH =>
            mem_req <= (valid => '1', we => '1', addr => pend.addr, wdata => pend.wdata);
            state   <= THROUGH_WAIT;
          when THROUGH_WAIT =>
            if mem_req.valid = '1' and mem_rsp.ready = '1' then
              mem_req.valid <= '0';
            elsif mem_req.valid = '0' and mem_rsp.ready = '1' then
              cpu_rsp.rvalid <= '1';
              state <= IDLE;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;
