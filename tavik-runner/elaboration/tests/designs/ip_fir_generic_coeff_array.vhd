-- Transposed-form FIR filter on signed samples with a generic coefficient array,
-- checked against a behavioural reference model in the bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fir_types is
  type coeffs_t is array (natural range <>) of integer;
  function acc_width(c : coeffs_t; data_w : positive) return positive;
end package;

package body fir_types is
  function acc_width(c : coeffs_t; data_w : positive) return positive is
    variable sum : natural := 0;
    variable bits : natural := 0;
  begin
    for i in c'range loop
      sum := sum + abs c(i);
    end loop;
    while 2 ** bits <= sum loop
      bits := bits + 1;
    end loop;
    return data_w + bits + 1;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_types.all;

entity fir is
  generic (
    DATA_W : positive := 8;
    COEFFS : coeffs_t);
  port (
    clk, rst : in std_logic;
    din_valid : in std_logic;
    din : in signed(DATA_W - 1 downto 0);
    dout_valid : out std_logic;
    dout : out signed(acc_width(COEFFS, DATA_W) - 1 downto 0));
end entity;

architecture transposed of fir is
  constant ACC_W : positive := acc_width(COEFFS, DATA_W);
  constant TAPS : positive := COEFFS'length;
  alias c : coeffs_t(0 to TAPS - 1) is COEFFS;
  type acc_array is array (0 to TAPS - 1) of signed(ACC_W - 1 downto 0);
  signal z : acc_array := (others => (others => '0'));
begin
  process (clk)
    variable prod : signed(ACC_W - 1 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        z <= (others => (others => '0'));
        dout_valid <= '0';
      else
        dout_valid <= din_valid;
        if din_valid = '1' then
          for k in 0 to TAPS - 1 loop
            prod := resize(din * to_signed(c(k), ACC_W - DATA_W), ACC_W);
            if k = TAPS - 1 then
              z(k) <= prod;
            else
              z(k) <= z(k + 1) + prod;
            end if;
          end loop;
        end if;
      end if;
    end if;
  end process;
  dout <= z(0);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_types.all;

entity tb is
end entity;

architecture bench of tb is
  constant TAPS_C : coeffs_t := (-3, 0, 12, 25, 12, 0, -3);
  constant W : positive := 8;
  constant AW : positive := acc_width(TAPS_C, W);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal vin, vout : std_logic := '0';
  signal din : signed(W - 1 downto 0) := (others => '0');
  signal dout : signed(AW - 1 downto 0);
  signal done : boolean := false;
  type int_array is array (natural range <>) of integer;
  constant STIM : int_array := (1, 0, 0, 0, 0, 0, 0, 0, 100, -128, 127, 50, -7, 3, 0, 0, 0, 0, 0, 0);
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.fir
    generic map (DATA_W => W, COEFFS => TAPS_C)
    port map (clk => clk, rst => rst, din_valid => vin, din => din,
              dout_valid => vout, dout => dout);

  stimulus : process
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in STIM'range loop
      wait until falling_edge(clk);
      din <= to_signed(STIM(i), W);
      vin <= '1';
      if i mod 5 = 4 then
        wait until falling_edge(clk);
        vin <= '0';
      end if;
    end loop;
    wait until falling_edge(clk);
    vin <= '0';
    wait for 30 ns;
    done <= true;
    wait;
  end process;

  checker : process
    variable hist : int_array(0 to TAPS_C'length - 1) := (others => 0);
    variable expect : integer;
    variable n, errors : natural := 0;
  begin
    wait until rising_edge(clk) and vin = '1';
    for k in hist'high downto 1 loop
      hist(k) := hist(k - 1);
    end loop;
    hist(0) := to_integer(din);
    expect := 0;
    for k in TAPS_C'range loop
      expect := expect + TAPS_C(k) * hist(k);
    end loop;
    wait for 1 ns;
    assert vout = '1' report "valid not following input" severity error;
    if to_integer(dout) /= expect then
      errors := errors + 1;
      report "mismatch at sample " & integer'image(n) & ": got " & integer'image(to_integer(dout))
        & " expected " & integer'image(expect) severity error;
    end if;
    n := n + 1;
    if n = STIM'length then
      report "fir: " & integer'image(n) & " samples, acc width " & integer'image(AW)
        & ", errors " & integer'image(errors) & ", last " & integer'image(expect);
      wait;
    end if;
  end process;
end architecture;
