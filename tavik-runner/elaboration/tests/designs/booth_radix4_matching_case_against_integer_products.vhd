library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity booth4 is
  generic (W : positive := 8);
  port (clk : in std_logic; start : in std_logic;
        a, b : in std_logic_vector(W - 1 downto 0);
        p : out std_logic_vector(2 * W - 1 downto 0); done : out std_logic);
end entity;

architecture rtl of booth4 is
  signal acc : signed(2 * W + 1 downto 0);
  signal mq : std_logic_vector(W downto 0);
  signal md : signed(W + 1 downto 0);
  signal step : integer range 0 to W / 2;
  signal busy : boolean := false;
begin
  process (clk)
    variable pp : signed(W + 1 downto 0);
    variable t : signed(2 * W + 1 downto 0);
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' and not busy then
        acc <= (others => '0');
        mq <= b & '0';
        md <= resize(signed(a), W + 2);
        step <= 0;
        busy <= true;
      elsif busy then
        case? mq(2 downto 0) is
          when "000" | "111" => pp := (others => '0');
          when "001" | "010" => pp := md;
          when "011" => pp := shift_left(md, 1);
          when "100" => pp := -shift_left(md, 1);
          when "101" | "110" => pp := -md;
          when others => pp := (others => 'X');
        end case?;
        t := acc + shift_left(resize(pp, 2 * W + 2), 2 * step);
        acc <= t;
        mq <= std_logic_vector(shift_right(signed(mq), 2));
        if step = W / 2 - 1 then
          busy <= false;
          p <= std_logic_vector(t(2 * W - 1 downto 0));
          done <= '1';
        else
          step <= step + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  constant W : positive := 6;
  signal clk, start, done : std_logic := '0';
  signal a, b : std_logic_vector(W - 1 downto 0);
  signal p : std_logic_vector(2 * W - 1 downto 0);
  signal finished : boolean := false;
begin
  clk <= not clk after 2 ns when not finished;
  dut : entity work.booth4 generic map (W) port map (clk, start, a, b, p, done);

  process
    variable errs, n : natural := 0;
    variable l : line;
    variable expected : integer;
    variable bv : bit_vector(7 downto 0) := "10110011";
    variable nb : ieee.numeric_bit.unsigned(7 downto 0);
    variable sel : std_logic_vector(1 downto 0);
    variable res : integer;
  begin
    for x in -(2 ** (W - 1)) to 2 ** (W - 1) - 1 loop
      for y in -(2 ** (W - 1)) to 2 ** (W - 1) - 1 loop
        a <= std_logic_vector(to_signed(x, W));
        b <= std_logic_vector(to_signed(y, W));
        start <= '1';
        wait until rising_edge(clk);
        start <= '0';
        wait until rising_edge(clk) and done = '1';
        expected := x * y;
        res := to_integer(ieee.numeric_std.signed(p));
        if res /= expected then
          errs := errs + 1;
          if errs < 5 then
            report integer'image(x) & "*" & integer'image(y) & " = " & integer'image(res) severity error;
          end if;
        end if;
        n := n + 1;
      end loop;
    end loop;
    write(l, string'("products checked: ") & integer'image(n) & ", errors: " & integer'image(errs));
    writeline(output, l);
    -- bit_vector shifts and numeric_bit
    write(l, to_string(bv sll 3) & " " & to_string(bv srl -2) & " " & to_string(bv rol 3) & " " & to_string(bv ror -1)
      & " " & to_string(bv sra 2) & " " & to_string(bv sla 1));
    writeline(output, l);
    nb := ieee.numeric_bit.unsigned(bv);
    write(l, integer'image(ieee.numeric_bit.to_integer(nb)) & " " & to_string(to_stdlogicvector(bv) ?= "1-11-011"));
    writeline(output, l);
    for i in 0 to 3 loop
      sel := std_logic_vector(ieee.numeric_std.to_unsigned(i, 2));
      res := 10 when sel = "00" else 20 when sel = "01" else 30;
      with sel select
        expected := 1 when "00", 2 when "01" | "10", 3 when others;
      write(l, integer'image(res) & "/" & integer'image(expected) & " ");
    end loop;
    writeline(output, l);
    write(l, to_string(maximum(integer_vector'(3, 9, -2))) & " " & to_string(minimum(string'("hello")))
      & " " & to_string(now) & " " & time'image(1.5 us) & " " & to_string(1 ns, ps));
    writeline(output, l);
    assert errs = 0 severity failure;
    finished <= true;
    wait;
  end process;
end architecture;
