library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity divider is
  generic (W : positive := 16);
  port (clk, rst, start, is_signed : in std_ulogic;
        dividend, divisor : in std_ulogic_vector(W - 1 downto 0);
        quotient, remainder : out std_ulogic_vector(W - 1 downto 0);
        done, div_by_zero : out std_ulogic);
end entity;

architecture rtl of divider is
  type state_t is (S_IDLE, S_RUN, S_FIX);
  signal state : state_t := S_IDLE;
  signal q, r, d : unsigned(W - 1 downto 0);
  signal count : natural range 0 to W;
  signal neg_q, neg_r : boolean;

  function magnitude(v : std_ulogic_vector; s : std_ulogic) return unsigned is
  begin
    if s = '1' and v(v'high) = '1' then
      return unsigned(-signed(v));
    end if;
    return unsigned(v);
  end function;
begin
  process (clk, rst)
    variable rr : unsigned(W downto 0);
  begin
    if rst = '1' then
      state <= S_IDLE; done <= '0'; div_by_zero <= '0';
    elsif rising_edge(clk) then
      done <= '0';
      case state is
        when S_IDLE =>
          if start = '1' then
            div_by_zero <= nor divisor;
            q <= magnitude(dividend, is_signed);
            d <= magnitude(divisor, is_signed);
            r <= (others => '0');
            neg_q <= is_signed = '1' and (dividend(W - 1) xor divisor(W - 1)) = '1';
            neg_r <= is_signed = '1' and dividend(W - 1) = '1';
            count <= W;
            state <= S_RUN;
          end if;
        when S_RUN =>
          rr := r & q(W - 1);
          if rr >= ('0' & d) then
            rr := rr - d;
            q <= q(W - 2 downto 0) & '1';
          else
            q <= q(W - 2 downto 0) & '0';
          end if;
          r <= rr(W - 1 downto 0);
          count <= count - 1;
          if count = 1 then state <= S_FIX; end if;
        when S_FIX =>
          if neg_q then q <= unsigned(-signed(q)); end if;
          if neg_r then r <= unsigned(-signed(r)); end if;
          done <= '1';
          state <= S_IDLE;
      end case;
    end if;
  end process;
  quotient <= std_ulogic_vector(q);
  remainder <= std_ulogic_vector(r);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, start, sgn, done, dz : std_ulogic := '0';
  signal a, b, q, r : std_ulogic_vector(15 downto 0);
  signal stop : boolean := false;
  type case_t is record
    a, b : integer;
    s : std_ulogic;
  end record;
  type cases_t is array (positive range <>) of case_t;
  constant cases : cases_t := ((1000, 7, '0'), (65535, 256, '0'), (-1000, 7, '1'), (1000, -7, '1'),
                               (-32768, -1, '1'), (12, 0, '0'), (5, 9, '0'));
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.divider port map (clk, rst, start, sgn, a, b, q, r, done, dz);
  process
    variable eq, er : integer;
  begin
    rst <= '1'; wait for 10 ns; rst <= '0';
    for i in cases'range loop
      wait until falling_edge(clk);
      if cases(i).s = '1' then
        a <= std_ulogic_vector(to_signed(cases(i).a, 16));
        b <= std_ulogic_vector(to_signed(cases(i).b, 16));
      else
        a <= std_ulogic_vector(to_unsigned(cases(i).a, 16));
        b <= std_ulogic_vector(to_unsigned(cases(i).b, 16));
      end if;
      sgn <= cases(i).s;
      start <= '1';
      wait until falling_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and done = '1';
      wait for 1 ns;
      if cases(i).s = '1' then
        report integer'image(cases(i).a) & " / " & integer'image(cases(i).b) & " = "
          & integer'image(to_integer(signed(q))) & " rem " & integer'image(to_integer(signed(r)))
          & " dz " & to_string(dz);
      else
        report integer'image(cases(i).a) & " / " & integer'image(cases(i).b) & " = "
          & integer'image(to_integer(unsigned(q))) & " rem " & integer'image(to_integer(unsigned(r)))
          & " dz " & to_string(dz);
        if cases(i).b /= 0 then
          assert to_integer(unsigned(q)) = cases(i).a / cases(i).b and to_integer(unsigned(r)) = cases(i).a rem cases(i).b
            severity error;
        end if;
      end if;
    end loop;
    stop <= true;
    wait;
  end process;
end architecture;
