library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal cnt : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  process (clk, rst)
  begin
    if rst = '1' then
      cnt <= (others => '0');
    elsif clk'event and clk = '1' then
      if cnt = 250 then
        cnt <= x"00";
      else
        cnt <= cnt + 3;
      end if;
    end if;
  end process;

  process
    function len(v : std_logic_vector) return integer is begin return v'length; end function;
    function len(v : signed) return integer is begin return v'length; end function;
    function len(v : unsigned) return integer is begin return v'length; end function;
    variable a : std_logic_vector(7 downto 0);
    variable b : std_logic_vector(3 downto 0);
    variable w : std_logic_vector(11 downto 0);
    variable i : integer;
  begin
    a := x"F0"; b := x"3";
    w := ext(a + b, 12);
    report "a+b=" & to_hstring(a + b) & " len " & integer'image(len(a + b));
    report "a-b=" & to_hstring(a - b);
    report "a*b=" & to_hstring(a * b) & " len " & integer'image(len(a * b));
    report "a+300=" & to_hstring(a + 300);
    report "b-5=" & to_hstring(b - 5);
    report "conv_integer(a)=" & integer'image(conv_integer(a));
    report "a>b " & boolean'image(a > b) & " a<200 " & boolean'image(a < 200) & " a=240 " & boolean'image(a = 240);
    report "a/=x0F0 " & boolean'image(a /= x"0F0") & " a=x0F0 " & boolean'image(a = x"0F0");
    report "shl " & to_hstring(shl(a, "10")) & " shr " & to_hstring(shr(a, "11"));
    report "conv_slv(200,8) " & to_hstring(conv_std_logic_vector(200, 8));
    report "conv_slv(-3,8) " & to_hstring(conv_std_logic_vector(-3, 8));
    report "conv_slv(300,8) " & to_hstring(conv_std_logic_vector(300, 8));
    report "ext " & to_hstring(ext(b, 8)) & " sxt " & to_hstring(sxt(x"A", 8));
    report "unary + " & to_hstring(+a);
    report "a + '1' " & to_hstring(a + '1');
    i := conv_integer(unsigned'(x"7F"));
    report "conv_integer(unsigned) " & integer'image(i);
    i := conv_integer(signed'(x"80"));
    report "conv_integer(signed) " & integer'image(i);
    report "conv_unsigned(13,6) " & to_string(std_logic_vector(conv_unsigned(13, 6)));
    report "conv_signed(-13,6) " & to_string(std_logic_vector(conv_signed(-13, 6)));
    report "w=" & to_hstring(w);
    wait until rising_edge(clk);
    rst <= '0';
    for k in 1 to 90 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "cnt=" & integer'image(conv_integer(cnt));
    done <= true;
    wait;
  end process;
end architecture;
