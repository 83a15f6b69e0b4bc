-- VHDL-93 style datapaths on the Synopsys packages: std_logic_arith's own
-- SIGNED/UNSIGNED types with conv_* functions, ext/sxt, shl/shr, mixed
-- integer operands, std_logic_unsigned and std_logic_signed in separate
-- units, a multiply-accumulate, a saturating adder, a sequential divider and
-- a PWM with a dead band.  Keywords in upper case as many older code bases.
LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;

PACKAGE r2a_types_pkg IS
  CONSTANT ACC_W  : INTEGER := 24;
  CONSTANT COEF_W : INTEGER := 10;
  SUBTYPE coef_t IS SIGNED(COEF_W-1 DOWNTO 0);
  TYPE coef_array IS ARRAY (NATURAL RANGE <>) OF coef_t;
  CONSTANT TAPS : coef_array(0 TO 4) := (
    conv_signed(-12, COEF_W), conv_signed(87, COEF_W), conv_signed(300, COEF_W),
    conv_signed(87, COEF_W), conv_signed(-12, COEF_W));
  FUNCTION saturate (v : SIGNED; w : INTEGER) RETURN SIGNED;
  FUNCTION bit_count (v : STD_LOGIC_VECTOR) RETURN INTEGER;
END r2a_types_pkg;

PACKAGE BODY r2a_types_pkg IS
  FUNCTION saturate (v : SIGNED; w : INTEGER) RETURN SIGNED IS
    VARIABLE hi : SIGNED(w-1 DOWNTO 0);
    VARIABLE lo : SIGNED(w-1 DOWNTO 0);
  BEGIN
    hi := (OTHERS => '1'); hi(w-1) := '0';
    lo := (OTHERS => '0'); lo(w-1) := '1';
    IF v > hi THEN
      RETURN hi;
    ELSIF v < lo THEN
      RETURN lo;
    ELSE
      RETURN conv_signed(v, w);
    END IF;
  END saturate;

  FUNCTION bit_count (v : STD_LOGIC_VECTOR) RETURN INTEGER IS
    VARIABLE n : INTEGER := 0;
  BEGIN
    FOR i IN v'RANGE LOOP
      IF v(i) = '1' THEN
        n := n + 1;
      END IF;
    END LOOP;
    RETURN n;
  END bit_count;
END r2a_types_pkg;

LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;
USE WORK.r2a_types_pkg.ALL;

ENTITY r2a_fir5 IS
  PORT (
    CLK   : IN  STD_LOGIC;
    RST   : IN  STD_LOGIC;
    DIN   : IN  STD_LOGIC_VECTOR(11 DOWNTO 0);
    DOUT  : OUT STD_LOGIC_VECTOR(15 DOWNTO 0);
    OVF   : OUT STD_LOGIC
  );
END r2a_fir5;

ARCHITECTURE RTL OF r2a_fir5 IS
  TYPE delay_t IS ARRAY (TAPS'RANGE) OF SIGNED(11 DOWNTO 0);
  SIGNAL dly : delay_t;
  SIGNAL acc : SIGNED(ACC_W-1 DOWNTO 0);
BEGIN
  PROCESS (CLK, RST)
    VARIABLE sum : SIGNED(ACC_W-1 DOWNTO 0);
  BEGIN
    IF RST = '1' THEN
      dly <= (OTHERS => (OTHERS => '0'));
      acc <= (OTHERS => '0');
    ELSIF CLK'EVENT AND CLK = '1' THEN
      dly(0) <= SIGNED(DIN);
      FOR i IN 1 TO dly'HIGH LOOP
        dly(i) <= dly(i-1);
      END LOOP;
      sum := (OTHERS => '0');
      FOR i IN TAPS'RANGE LOOP
        sum := sum + dly(i) * TAPS(i);
      END LOOP;
      acc <= sum;
    END IF;
  END PROCESS;

  DOUT <= CONV_STD_LOGIC_VECTOR(saturate(SHR(acc, CONV_UNSIGNED(8, 4)), 16), 16);
  OVF  <= '1' WHEN acc(ACC_W-1 DOWNTO 23) /= acc(22 DOWNTO 22) ELSE '0';
END RTL;

LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;
USE IEEE.STD_LOGIC_UNSIGNED.ALL;

ENTITY r2a_divider IS
  GENERIC (W : INTEGER := 16);
  PORT (
    clk, start : IN  STD_LOGIC;
    dividend   : IN  STD_LOGIC_VECTOR(W-1 DOWNTO 0);
    divisor    : IN  STD_LOGIC_VECTOR(W-1 DOWNTO 0);
    quotient   : OUT STD_LOGIC_VECTOR(W-1 DOWNTO 0);
    remainder  : OUT STD_LOGIC_VECTOR(W-1 DOWNTO 0);
    busy, done : OUT STD_LOGIC
  );
END r2a_divider;

ARCHITECTURE rtl OF r2a_divider IS
  SIGNAL q, r, d : STD_LOGIC_VECTOR(W-1 DOWNTO 0);
  SIGNAL count   : STD_LOGIC_VECTOR(4 DOWNTO 0);
  SIGNAL running : STD_LOGIC := '0';
BEGIN
  PROCESS (clk)
    VARIABLE trial : STD_LOGIC_VECTOR(W DOWNTO 0);
    VARIABLE rem_v : STD_LOGIC_VECTOR(W-1 DOWNTO 0);
  BEGIN
    IF RISING_EDGE(clk) THEN
      done <= '0';
      IF start = '1' AND running = '0' THEN
        q <= dividend;
        r <= (OTHERS => '0');
        d <= divisor;
        count <= CONV_STD_LOGIC_VECTOR(W, 5);
        running <= '1';
      ELSIF running = '1' THEN
        rem_v := r(W-2 DOWNTO 0) & q(W-1);
        trial := ('0' & rem_v) - ('0' & d);
        IF trial(W) = '0' THEN
          r <= trial(W-1 DOWNTO 0);
          q <= q(W-2 DOWNTO 0) & '1';
        ELSE
          r <= rem_v;
          q <= q(W-2 DOWNTO 0) & '0';
        END IF;
        count <= count - 1;
        IF count = 1 THEN
          running <= '0';
          done <= '1';
        END IF;
      END IF;
    END IF;
  END PROCESS;
  quotient  <= q;
  remainder <= r;
  busy      <= running;
END rtl;

LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;
USE IEEE.STD_LOGIC_SIGNED.ALL;

ENTITY r2a_sat_add IS
  PORT (
    a, b : IN  STD_LOGIC_VECTOR(7 DOWNTO 0);
    s    : OUT STD_LOGIC_VECTOR(7 DOWNTO 0);
    neg  : OUT STD_LOGIC;
    mag  : OUT STD_LOGIC_VECTOR(7 DOWNTO 0)
  );
END r2a_sat_add;

ARCHITECTURE rtl OF r2a_sat_add IS
  SIGNAL wide : STD_LOGIC_VECTOR(8 DOWNTO 0);
BEGIN
  wide <= SXT(a, 9) + SXT(b, 9);
  s <= X"7F" WHEN wide > 127 ELSE
       X"80" WHEN wide < -128 ELSE
       wide(7 DOWNTO 0);
  neg <= '1' WHEN a < 0 ELSE '0';
  mag <= ABS(a);
END rtl;

LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;
USE IEEE.STD_LOGIC_UNSIGNED.ALL;
USE WORK.r2a_types_pkg.bit_count;

ENTITY r2a_pwm_deadband IS
  GENERIC (
    CNT_W    : INTEGER := 10;
    DEADBAND : INTEGER := 7
  );
  PORT (
    clk     : IN  STD_LOGIC;
    duty    : IN  STD_LOGIC_VECTOR(CNT_W-1 DOWNTO 0);
    pwm_hi  : OUT STD_LOGIC;
    pwm_lo  : OUT STD_LOGIC;
    ones    : OUT INTEGER RANGE 0 TO CNT_W
  );
END r2a_pwm_deadband;

ARCHITECTURE rtl OF r2a_pwm_deadband IS
  SIGNAL cnt   : STD_LOGIC_VECTOR(CNT_W-1 DOWNTO 0) := (OTHERS => '0');
  SIGNAL ucnt  : UNSIGNED(CNT_W-1 DOWNTO 0);
  SIGNAL on_lo : STD_LOGIC_VECTOR(CNT_W DOWNTO 0);
  SIGNAL on_hi : STD_LOGIC_VECTOR(CNT_W DOWNTO 0);
BEGIN
  cnt <= cnt + 1 WHEN clk'EVENT AND clk = '1';
  ucnt <= UNSIGNED(cnt);
  on_lo <= EXT(duty, CNT_W + 1) + DEADBAND;
  on_hi <= EXT(duty, CNT_W + 1) - DEADBAND;

  PROCESS (clk)
  BEGIN
    IF clk'EVENT AND clk = '1' THEN
      IF ('0' & cnt) < on_hi AND CONV_INTEGER(duty) > DEADBAND THEN
        pwm_hi <= '1';
      ELSE
        pwm_hi <= '0';
      END IF;
      IF ucnt >= UNSIGNED(on_lo(CNT_W-1 DOWNTO 0)) OR on_lo(CNT_W) = '1' THEN
        pwm_lo <= NOT on_lo(CNT_W);
      ELSE
        pwm_lo <= '0';
      END IF;
      IF CONV_INTEGER(ucnt) = 0 THEN
        ones <= bit_count(duty);
      END IF;
    END IF;
  END PROCESS;
END rtl;

LIBRARY IEEE;
USE IEEE.STD_LOGIC_1164.ALL;
USE IEEE.STD_LOGIC_ARITH.ALL;

ENTITY r2a_mac IS
  GENERIC (A_W : INTEGER := 12; B_W : INTEGER := 12; GUARD : INTEGER := 4);
  PORT (
    clk, clr, en : IN  STD_LOGIC;
    a   : IN  SIGNED(A_W-1 DOWNTO 0);
    b   : IN  UNSIGNED(B_W-1 DOWNTO 0);
    acc : OUT SIGNED(A_W+B_W+GUARD DOWNTO 0)
  );
END r2a_mac;

ARCHITECTURE rtl OF r2a_mac IS
  SIGNAL prod  : SIGNED(A_W+B_W DOWNTO 0);
  SIGNAL acc_r : SIGNED(acc'RANGE);
BEGIN
  prod <= a * b;
  PROCESS (clk)
  BEGIN
    IF clk'EVENT AND clk = '1' THEN
      IF clr = '1' THEN
        acc_r <= CONV_SIGNED(0, acc_r'LENGTH);
      ELSIF en = '1' THEN
        acc_r <= acc_r + prod;
      END IF;
    END IF;
  END PROCESS;
  acc <= acc_r;
END rtl;
