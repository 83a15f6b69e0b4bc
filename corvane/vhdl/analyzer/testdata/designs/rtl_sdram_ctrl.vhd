-- A memory-controller style state machine: timing parameters given as time
-- generics and turned into cycle counts, command encodings kept in a constant
-- record table indexed by an enumeration, a refresh timer, and a bank/row
-- address split through aliases of a port.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package sdram_pkg is
  type cmd_t is (CMD_NOP, CMD_ACTIVE, CMD_READ, CMD_WRITE, CMD_PRECHARGE, CMD_REFRESH, CMD_LMR);

  type pins_t is record
    cs_n, ras_n, cas_n, we_n : std_logic;
  end record;

  type cmd_table_t is array (cmd_t) of pins_t;
  constant CMD_PINS : cmd_table_t := (
    CMD_NOP       => ('0', '1', '1', '1'),
    CMD_ACTIVE    => ('0', '0', '1', '1'),
    CMD_READ      => ('0', '1', '0', '1'),
    CMD_WRITE     => ('0', '1', '0', '0'),
    CMD_PRECHARGE => ('0', '0', '1', '0'),
    CMD_REFRESH   => ('0', '0', '0', '1'),
    CMD_LMR       => (cs_n => '0', ras_n => '0', cas_n => '0', we_n => '0'));

  function cycles (t : time; period : time) return natural;
end package;

package body sdram_pkg is
  function cycles (t : time; period : time) return natural is
  begin
    return natural(ceil(real(t / 1 ps) / real(period / 1 ps)));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sdram_pkg.all;

entity sdram_ctrl is
  generic (
    CLK_PERIOD : time := 7.5 ns;
    T_RCD      : time := 20 ns;
    T_RP       : time := 20 ns;
    T_RFC      : time := 66 ns;
    T_REFI     : time := 7800 ns;
    CAS_LAT    : positive range 2 to 3 := 2;
    ROW_W      : positive := 13;
    COL_W      : positive := 9;
    BANK_W     : positive := 2
  );
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    req      : in  std_logic;
    req_we   : in  std_logic;
    req_addr : in  std_logic_vector(BANK_W + ROW_W + COL_W - 1 downto 0);
    ack      : out std_logic;
    pins     : out pins_t;
    ba       : out std_logic_vector(BANK_W - 1 downto 0);
    a        : out std_logic_vector(ROW_W - 1 downto 0)
  );
end entity;

architecture rtl of sdram_ctrl is
  constant RCD_CYC  : natural := cycles(T_RCD, CLK_PERIOD);
  constant RP_CYC   : natural := cycles(T_RP, CLK_PERIOD);
  constant RFC_CYC  : natural := cycles(T_RFC, CLK_PERIOD);
  constant REFI_CYC : natural := T_REFI / CLK_PERIOD;
  constant WAIT_MAX : natural := maximum(maximum(RCD_CYC, RP_CYC), maximum(RFC_CYC, CAS_LAT));

  alias req_bank : std_logic_vector(BANK_W - 1 downto 0) is req_addr(req_addr'high downto ROW_W + COL_W);
  alias req_row  : std_logic_vector(ROW_W - 1 downto 0) is req_addr(ROW_W + COL_W - 1 downto COL_W);
  alias req_col  : std_logic_vector(COL_W - 1 downto 0) is req_addr(COL_W - 1 downto 0);

  type state_t is (S_IDLE, S_ACT, S_RW, S_CAS_WAIT, S_PRE, S_REF);
  signal state     : state_t := S_IDLE;
  signal cmd       : cmd_t := CMD_NOP;
  signal wait_cnt  : natural range 0 to WAIT_MAX := 0;
  signal refi_cnt  : natural range 0 to REFI_CYC := 0;
  signal ref_due   : boolean := false;
begin
  pins <= CMD_PINS(cmd);

  refresh_timer : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' or (state = S_REF and wait_cnt = 0) then
        refi_cnt <= 0;
        ref_due  <= false;
      elsif refi_cnt = REFI_CYC - 1 then
        ref_due <= true;
      else
        refi_cnt <= refi_cnt + 1;
      end if;
    end if;
  end process;

  fsm : process (clk)
  begin
    if rising_edge(clk) then
      cmd <= CMD_NOP;
      ack <= '0';
      if rst = '1' then
        state    <= S_IDLE;
        wait_cnt <= 0;
      elsif wait_cnt /= 0 then
        wait_cnt <= wait_cnt - 1;
      else
        case state is
          when S_IDLE =>
            if ref_due then
              cmd      <= CMD_REFRESH;
              wait_cnt <= RFC_CYC;
              state    <= S_REF;
            elsif req = '1' then
              cmd      <= CMD_ACTIVE;
              ba       <= req_bank;
              a        <= req_row;
              wait_cnt <= RCD_CYC;
              state    <= S_ACT;
            end if;
          when S_ACT =>
            cmd   <= CMD_WRITE when req_we = '1' else CMD_READ;
            a     <= (others => '0');
            a(COL_W - 1 downto 0) <= req_col;
            a(10) <= '1';                    -- auto precharge
            state <= S_CAS_WAIT when req_we = '0' else S_PRE;
            wait_cnt <= CAS_LAT when req_we = '0' else 0;
          when S_CAS_WAIT =>
            ack   <= '1';
            state <= S_PRE;
          when S_RW =>
            state <= S_PRE;
          when S_PRE =>
            if req_we = '1' then
              ack <= '1';
            end if;
            wait_cnt <= RP_CYC;
            state    <= S_IDLE;
          when S_REF =>
            state <= S_IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;
