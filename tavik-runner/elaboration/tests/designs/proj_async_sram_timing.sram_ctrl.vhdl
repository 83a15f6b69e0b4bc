library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A synchronous controller for an asynchronous SRAM: a read holds oe_n low RD_CYCLES cycles and takes the
-- data at the last edge; a write holds we_n low WE_CYCLES cycles and the data HOLD_CYCLES after.
entity sram_ctrl is
  generic (
    ADDR_W      : positive := 8;
    RD_CYCLES   : positive := 3;
    WE_CYCLES   : positive := 2;
    HOLD_CYCLES : natural  := 1
  );
  port (
    clk    : in    std_logic;
    rst    : in    std_logic;
    start  : in    std_logic;
    write  : in    std_logic;
    a      : in    std_logic_vector(ADDR_W - 1 downto 0);
    wdata  : in    std_logic_vector(15 downto 0);
    rdata  : out   std_logic_vector(15 downto 0);
    done   : out   std_logic;
    addr   : out   std_logic_vector(ADDR_W - 1 downto 0);
    data   : inout std_logic_vector(15 downto 0);
    ce_n   : out   std_logic;
    oe_n   : out   std_logic;
    we_n   : out   std_logic
  );
end entity;

architecture rtl of sram_ctrl is
  type state_t is (IDLE, SETUP, READING, WRITING, HOLDING);
  signal state : state_t := IDLE;
  signal count : natural range 0 to 255 := 0;
  signal drive : boolean := false;
  signal wd    : std_logic_vector(15 downto 0);
begin
  data <= wd when drive else (others => 'Z');

  process (clk)
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        state <= IDLE;
        ce_n  <= '1';
        oe_n  <= '1';
        we_n  <= '1';
        drive <= false;
      else
        case state is
          when IDLE =>
            if start = '1' then
              addr  <= a;
              ce_n  <= '0';
              count <= 0;
              if write = '1' then
                wd    <= wdata;
                drive <= true;
                state <= SETUP;
              else
                oe_n  <= '0';
                state <= READING;
              end if;
            end if;
          when SETUP =>
            we_n  <= '0';
            state <= WRITING;
          when READING =>
            if count = RD_CYCLES - 1 then
              rdata <= data;
              oe_n  <= '1';
              ce_n  <= '1';
              done  <= '1';
              state <= IDLE;
            else
              count <= count + 1;
            end if;
          when WRITING =>
            if count = WE_CYCLES - 1 then
              we_n  <= '1';
              count <= 0;
              if HOLD_CYCLES = 0 then
                drive <= false;
              end if;
              state <= HOLDING;
            else
              count <= count + 1;
            end if;
          when HOLDING =>
            -- The data stays HOLD_CYCLES after the pulse; the chip stays selected at least one cycle.
            if count + 1 >= HOLD_CYCLES then
              drive <= false;
              ce_n  <= '1';
              done  <= '1';
              state <= IDLE;
            else
              count <= count + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;
