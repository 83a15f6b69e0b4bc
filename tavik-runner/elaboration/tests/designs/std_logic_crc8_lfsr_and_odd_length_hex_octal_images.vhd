library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  function crc8_step(crc : std_logic_vector(7 downto 0); d : std_logic) return std_logic_vector is
    variable c : std_logic_vector(7 downto 0) := crc;
    variable fb : std_logic;
  begin
    fb := c(7) xor d;
    c := c(6 downto 0) & '0';
    if fb = '1' then c := c xor x"07"; end if;
    return c;
  end function;
  function crc8(data : std_logic_vector) return std_logic_vector is
    variable c : std_logic_vector(7 downto 0) := (others => '0');
  begin
    for i in data'range loop
      c := crc8_step(c, data(i));
    end loop;
    return c;
  end function;
  signal clk : std_logic := '0';
  signal lfsr : unsigned(15 downto 0) := x"ACE1";
  signal lfsr_b : bit_vector(15 downto 0) := x"ACE1";
  signal parity : std_logic;
  signal ones : natural;
  signal run : boolean := true;
begin
  clk <= not clk after 1 ns when run;
  process (clk)
    variable fb : std_logic;
    variable fbb : bit;
  begin
    if rising_edge(clk) then
      fb := lfsr(0) xor lfsr(2) xor lfsr(3) xor lfsr(5);
      lfsr <= fb & lfsr(15 downto 1);
      fbb := lfsr_b(0) xor lfsr_b(2) xor lfsr_b(3) xor lfsr_b(5);
      lfsr_b <= fbb & lfsr_b(15 downto 1);
    end if;
  end process;
  parity <= xor std_logic_vector(lfsr);
  process (lfsr)
    variable n : natural;
  begin
    n := 0;
    for i in lfsr'range loop
      if lfsr(i) = '1' then n := n + 1; end if;
    end loop;
    ones <= n;
  end process;
  process
    variable msg : std_logic_vector(31 downto 0) := x"31323334";
    variable v : std_logic_vector(11 downto 0);
  begin
    report "crc " & to_hstring(crc8(msg)) & " " & to_hstring(crc8(x"00")) & " " & to_hstring(crc8(x"FF"))
      & " " & to_hstring(crc8("101")) & " " & to_ostring(crc8("1101011"));
    for i in 1 to 20 loop
      wait until falling_edge(clk);
      if i mod 5 = 0 then
        report "lfsr " & to_hstring(lfsr) & " " & to_hstring(lfsr_b) & " par " & std_logic'image(parity)
          & " ones " & integer'image(ones) & " bitpar " & bit'image(xor lfsr_b)
          & " eq " & boolean'image(to_bitvector(std_logic_vector(lfsr)) = lfsr_b);
      end if;
    end loop;
    v := "1010X1Z0-HLW";
    report "odd " & to_hstring(v) & " " & to_ostring(v) & " " & to_hstring(v(10 downto 0)) & " " & to_ostring(v(4 downto 0))
      & " " & to_hstring(v(3 downto 0)) & " " & to_hstring(unsigned(v(7 downto 0))) & " " & to_hstring(signed(v(2 downto 0)));
    report "odd2 " & to_hstring(std_logic_vector'("11111")) & " " & to_hstring(signed'("10001")) & " "
      & to_ostring(signed'("1000")) & " " & to_hstring(bit_vector'("100000")) & " " & to_ostring(bit_vector'("11"));
    report "red " & to_string(and v) & to_string(or v) & to_string(xor v) & to_string(and v(3 downto 0))
      & to_string(or std_logic_vector'("0000")) & to_string(and std_logic_vector'("HH11"));
    run <= false;
    wait;
  end process;
end;
