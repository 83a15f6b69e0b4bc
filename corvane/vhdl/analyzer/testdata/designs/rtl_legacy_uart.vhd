-- A UART and a timer block written the way many older code bases are:
-- std_logic_unsigned arithmetic on std_logic_vector, integer compares,
-- shl/shr, conv_integer and upper-case keywords.
LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;
USE IEEE.STD_LOGIC_UNSIGNED.ALL;

ENTITY uart_tx_legacy IS
  GENERIC (
    CLK_HZ : INTEGER := 50000000;
    BAUD   : INTEGER := 115200
  );
  PORT (
    CLK     : IN  STD_LOGIC;
    RST     : IN  STD_LOGIC;
    TX_GO   : IN  STD_LOGIC;
    TX_DATA : IN  STD_LOGIC_VECTOR(7 DOWNTO 0);
    TX_LINE : OUT STD_LOGIC;
    TX_BUSY : OUT STD_LOGIC
  );
END uart_tx_legacy;

ARCHITECTURE RTL OF uart_tx_legacy IS
  CONSTANT DIVISOR : INTEGER := CLK_HZ / BAUD;
  SIGNAL baud_cnt  : STD_LOGIC_VECTOR(15 DOWNTO 0);
  SIGNAL bit_cnt   : STD_LOGIC_VECTOR(3 DOWNTO 0);
  SIGNAL shreg     : STD_LOGIC_VECTOR(9 DOWNTO 0);
  SIGNAL busy_i    : STD_LOGIC;
BEGIN
  PROCESS (CLK, RST)
  BEGIN
    IF RST = '1' THEN
      baud_cnt <= (OTHERS => '0');
      bit_cnt  <= (OTHERS => '0');
      shreg    <= (OTHERS => '1');
      busy_i   <= '0';
    ELSIF CLK'EVENT AND CLK = '1' THEN
      IF busy_i = '0' THEN
        IF TX_GO = '1' THEN
          shreg    <= '1' & TX_DATA & '0';
          busy_i   <= '1';
          bit_cnt  <= CONV_STD_LOGIC_VECTOR(10, 4);
          baud_cnt <= (OTHERS => '0');
        END IF;
      ELSIF baud_cnt = DIVISOR - 1 THEN
        baud_cnt <= (OTHERS => '0');
        shreg    <= '1' & shreg(9 DOWNTO 1);
        bit_cnt  <= bit_cnt - 1;
        IF bit_cnt = "0001" THEN
          busy_i <= '0';
        END IF;
      ELSE
        baud_cnt <= baud_cnt + '1';
      END IF;
    END IF;
  END PROCESS;

  TX_LINE <= shreg(0);
  TX_BUSY <= busy_i;
END RTL;

LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;
USE IEEE.STD_LOGIC_UNSIGNED.ALL;

ENTITY timer_legacy IS
  PORT (
    clk      : IN  STD_LOGIC;
    we       : IN  STD_LOGIC;
    addr     : IN  STD_LOGIC_VECTOR(1 DOWNTO 0);
    wdata    : IN  STD_LOGIC_VECTOR(31 DOWNTO 0);
    rdata    : OUT STD_LOGIC_VECTOR(31 DOWNTO 0);
    irq      : OUT STD_LOGIC
  );
END timer_legacy;

ARCHITECTURE behave OF timer_legacy IS
  SIGNAL cnt, reload, prescale : STD_LOGIC_VECTOR(31 DOWNTO 0);
  SIGNAL ctrl : STD_LOGIC_VECTOR(7 DOWNTO 0);
  SIGNAL pre_cnt : STD_LOGIC_VECTOR(31 DOWNTO 0);
  ALIAS enable : STD_LOGIC IS ctrl(0);
  ALIAS irq_en : STD_LOGIC IS ctrl(1);
  ALIAS shift_amt : STD_LOGIC_VECTOR(2 DOWNTO 0) IS ctrl(7 DOWNTO 5);
  SIGNAL irq_i : STD_LOGIC;
BEGIN
  regs : PROCESS (clk)
  BEGIN
    IF clk'EVENT AND clk = '1' THEN
      IF we = '1' THEN
        CASE conv_integer(addr) IS
          WHEN 0 => reload <= wdata;
          WHEN 1 => prescale <= wdata;
          WHEN 2 => ctrl <= wdata(7 DOWNTO 0);
          WHEN OTHERS => NULL;
        END CASE;
      END IF;
      irq_i <= '0';
      IF enable = '1' THEN
        IF pre_cnt >= prescale THEN
          pre_cnt <= (OTHERS => '0');
          IF cnt = 0 THEN
            cnt   <= reload;
            irq_i <= irq_en;
          ELSE
            cnt <= cnt - 1;
          END IF;
        ELSE
          pre_cnt <= pre_cnt + 1;
        END IF;
      END IF;
    END IF;
  END PROCESS;

  WITH addr SELECT
    rdata <= reload                         WHEN "00",
             prescale                       WHEN "01",
             EXT(ctrl, 32)                  WHEN "10",
             SHR(cnt, shift_amt)            WHEN OTHERS;

  irq <= irq_i;
END behave;

LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;
USE IEEE.STD_LOGIC_SIGNED.ALL;

ENTITY abs_diff IS
  PORT (
    a, b  : IN  STD_LOGIC_VECTOR(9 DOWNTO 0);
    d     : OUT STD_LOGIC_VECTOR(9 DOWNTO 0);
    a_gt  : OUT BOOLEAN;
    neg_a : OUT STD_LOGIC_VECTOR(9 DOWNTO 0);
    sh    : OUT STD_LOGIC_VECTOR(9 DOWNTO 0)
  );
END abs_diff;

ARCHITECTURE rtl OF abs_diff IS
BEGIN
  d     <= ABS(a - b);
  a_gt  <= a > b;
  neg_a <= -a;
  sh    <= SHL(a, "10");
END rtl;

LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;

ENTITY arith_types IS
  PORT (
    u  : IN  UNSIGNED(7 DOWNTO 0);
    s  : IN  SIGNED(7 DOWNTO 0);
    i  : IN  INTEGER RANGE -128 TO 127;
    o1 : OUT SIGNED(8 DOWNTO 0);
    o2 : OUT STD_LOGIC_VECTOR(15 DOWNTO 0);
    o3 : OUT INTEGER;
    o4 : OUT UNSIGNED(7 DOWNTO 0)
  );
END arith_types;

ARCHITECTURE rtl OF arith_types IS
BEGIN
  o1 <= u + s;
  o2 <= CONV_STD_LOGIC_VECTOR(u * s, 16)(15 DOWNTO 0) WHEN i > 0 ELSE CONV_STD_LOGIC_VECTOR(i, 16);
  o3 <= CONV_INTEGER(s) + CONV_INTEGER(u);
  o4 <= CONV_UNSIGNED(i, 8) + 1;
END rtl;
