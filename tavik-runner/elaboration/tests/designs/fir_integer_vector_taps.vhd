-- A FIR filter whose taps come from an integer_vector generic, a for generate of products and a checker model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fir is
  generic (
    COEFFS : integer_vector := (1, 2, 3, 2, 1);
    IN_W   : positive := 8;
    OUT_W  : positive := 20
  );
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    din   : in  signed(IN_W - 1 downto 0);
    valid : in  std_logic;
    dout  : out signed(OUT_W - 1 downto 0);
    dvalid : out std_logic
  );
end entity;

architecture rtl of fir is
  constant NTAPS : natural := COEFFS'length;
  type delay_t is array (0 to NTAPS - 1) of signed(IN_W - 1 downto 0);
  type prod_t is array (0 to NTAPS - 1) of signed(OUT_W - 1 downto 0);
  signal delay : delay_t := (others => (others => '0'));
  signal prods : prod_t;
  constant C : integer_vector(0 to NTAPS - 1) := COEFFS;
begin
  shift : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        delay <= (others => (others => '0'));
        dvalid <= '0';
      else
        dvalid <= valid;
        if valid = '1' then
          delay <= din & delay(0 to NTAPS - 2);
        end if;
      end if;
    end if;
  end process;

  taps : for i in 0 to NTAPS - 1 generate
    prods(i) <= resize(delay(i) * to_signed(C(i), IN_W), OUT_W);
  end generate;

  sum : process (prods)
    variable acc : signed(OUT_W - 1 downto 0);
  begin
    acc := (others => '0');
    for i in prods'range loop
      acc := acc + prods(i);
    end loop;
    dout <= acc;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant CO : integer_vector := (3, -1, 4, -1, 5, -9, 2);
  signal clk, rst, valid, dvalid : std_logic := '0';
  signal din : signed(7 downto 0) := (others => '0');
  signal dout : signed(19 downto 0);
  signal done : boolean := false;
  type int_arr is array (natural range <>) of integer;
  constant STIM : int_arr := (10, -20, 30, 127, -128, 0, 5, 7, -3, 1, 0, 0, 0, 0, 0, 0);
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.fir
    generic map (COEFFS => CO, IN_W => 8, OUT_W => 20)
    port map (clk => clk, rst => rst, din => din, valid => valid, dout => dout, dvalid => dvalid);

  driver : process
  begin
    rst <= '1';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    for i in STIM'range loop
      din <= to_signed(STIM(i), 8);
      valid <= '1';
      wait until rising_edge(clk);
    end loop;
    valid <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    done <= true;
    wait;
  end process;

  check : process
    variable hist : int_arr(0 to CO'length - 1) := (others => 0);
    variable expected : integer;
    variable errors : natural := 0;
    variable n : natural := 0;
  begin
    wait until rising_edge(clk) or done;
    if done then
      report "checked " & integer'image(n) & " samples, errors " & integer'image(errors);
      assert errors = 0 report "FIR mismatch" severity failure;
      wait;
    end if;
    if valid = '1' and rst = '0' then
      hist := to_integer(din) & hist(0 to hist'high - 1);
      expected := 0;
      for k in CO'range loop
        expected := expected + CO(k) * hist(k);
      end loop;
      wait for 1 ns;
      if to_integer(dout) /= expected then
        report "sample " & integer'image(n) & ": got " & integer'image(to_integer(dout)) & " expected " & integer'image(expected) severity error;
        errors := errors + 1;
      end if;
      n := n + 1;
    end if;
  end process;
end architecture;
