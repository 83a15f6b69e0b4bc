-- A test bench writes its stimulus samples to a text file, reads them back with READ until the end of each
-- line and of the file, filters them with a Q15 FIR and logs the results to another file, comparing each
-- with a model computed in REAL and reporting the largest error.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

entity tb is end entity;

architecture sim of tb is
  constant NT : positive := 7;
  type real_vec is array (natural range <>) of real;
  function hann_lowpass(n : positive) return real_vec is
    variable h : real_vec(0 to n - 1);
    variable s : real := 0.0;
    variable m : real;
  begin
    for i in h'range loop
      m := real(i) - real(n - 1) / 2.0;
      if m = 0.0 then h(i) := 0.5; else h(i) := sin(MATH_PI * 0.5 * m) / (MATH_PI * m); end if;
      h(i) := h(i) * (0.5 - 0.5 * cos(MATH_2_PI * real(i + 1) / real(n + 1)));
      s := s + h(i);
    end loop;
    for i in h'range loop h(i) := h(i) / s; end loop;
    return h;
  end function;
  constant H : real_vec(0 to NT - 1) := hann_lowpass(NT);
  type coef_t is array (0 to NT - 1) of signed(15 downto 0);
  function quantize(v : real_vec) return coef_t is
    variable c : coef_t;
  begin
    for i in c'range loop c(i) := to_signed(integer(round(v(i) * 2.0 ** 15)), 16); end loop;
    return c;
  end function;
  constant C : coef_t := quantize(H);
  signal clk : std_logic := '0';
  signal x : signed(15 downto 0) := (others => '0');
  signal y : signed(15 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  dut : process (clk)
    type dl_t is array (0 to NT - 1) of signed(15 downto 0);
    variable d : dl_t := (others => (others => '0'));
    variable acc : signed(34 downto 0);
  begin
    if rising_edge(clk) then
      d := x & d(0 to NT - 2);
      acc := (others => '0');
      for i in 0 to NT - 1 loop acc := acc + d(i) * C(i); end loop;
      acc := acc + 2 ** 14;
      y <= resize(shift_right(acc, 15), 16);
    end if;
  end process;

  tb_main : process
    file f : text;
    variable l : line;
    variable st : file_open_status;
    variable v, n, count : integer;
    variable hist : real_vec(0 to NT - 1) := (others => 0.0);
    variable model, err, maxerr : real := 0.0;
    variable worst : integer := -1;
    variable ok : boolean;
    type int_vec is array (0 to 99) of integer;
    variable samples : int_vec;
    file res : text;
  begin
    file_open(st, f, "stim.txt", write_mode);
    assert st = open_ok report "cannot write stim.txt" severity failure;
    for i in 0 to 47 loop
      v := integer(round(20000.0 * sin(MATH_2_PI * real(i) / 16.0) + 8000.0 * sin(MATH_2_PI * real(i) * 3.0 / 8.0)));
      write(l, v); write(l, string'(" "));
      if i mod 6 = 5 then writeline(f, l); end if;
    end loop;
    file_close(f);

    file_open(st, f, "stim.txt", read_mode);
    assert st = open_ok severity failure;
    count := 0;
    while not endfile(f) loop
      readline(f, l);
      loop
        read(l, v, good => ok);
        exit when not ok;
        samples(count) := v;
        count := count + 1;
      end loop;
    end loop;
    file_close(f);
    deallocate(l);
    report "read " & integer'image(count) & " samples";

    file_open(res, "results.txt", write_mode);
    for i in 0 to count - 1 loop
      x <= to_signed(samples(i), 16);
      wait until rising_edge(clk);
      wait for 1 ns;
      hist := real(samples(i)) & hist(0 to NT - 2);
      model := 0.0;
      for k in 0 to NT - 1 loop model := model + H(k) * hist(k); end loop;
      err := abs (real(to_integer(y)) - model);
      if err > maxerr then maxerr := err; worst := i; end if;
      write(l, i, right, 3); write(l, ' '); write(l, to_integer(y), right, 7); write(l, ' ');
      write(l, model, right, 12, 3);
      writeline(res, l);
    end loop;
    file_close(res);
    file_open(res, "results.txt", read_mode);
    n := 0;
    while not endfile(res) loop readline(res, l); n := n + 1;
      if n <= 3 then report "line: " & l.all; end if;
    end loop;
    file_close(res);
    report "lines=" & integer'image(n) & " worst sample " & integer'image(worst) & " max error " & real'image(round(maxerr * 1000.0) / 1000.0);
    assert maxerr < 4.0 report "error too large" severity error;
    running <= false;
    wait;
  end process;
end architecture;
