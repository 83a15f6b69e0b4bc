library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use ieee.fixed_pkg.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal sample : float32 := to_float(0.0, 8, 23);
  signal acc : float32 := to_float(0.0, 8, 23);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  accumulate : process (clk)
  begin
    if rising_edge(clk) then
      acc <= acc + sample * to_float(0.5, acc);
    end if;
  end process;

  stim : process
    type real_list is array (natural range <>) of real;
    constant inputs : real_list := (1.0, 2.5, -0.75, 8.0, 0.125);
    variable l : line;
    variable half : float32;
    variable fx : sfixed(7 downto -4);
  begin
    for i in inputs'range loop
      sample <= to_float(inputs(i), sample);
      wait until falling_edge(clk);
      write(l, string'("in ") & real'image(inputs(i)) & " acc " & real'image(to_real(acc)));
      writeline(output, l);
    end loop;
    half := acc / 2;
    fx := to_sfixed(to_real(half), fx);
    write(l, string'("half ") & real'image(to_real(half)) & " fixed " & to_string(fx) & " abs " & real'image(to_real(abs(-half))));
    writeline(output, l);
    write(l, string'("sqrt ") & real'image(to_real(sqrt(to_float(2.25, half)))) & " eq " & boolean'image(half = to_float(2.71875, half)));
    writeline(output, l);
    write(l, string'("classes ") & valid_fpstate'image(classfp(acc)) & " " & valid_fpstate'image(classfp(-acc)) & " " & valid_fpstate'image(classfp(acc - acc)));
    writeline(output, l);
    assert to_real(acc) = 5.4375 report "accumulator " & real'image(to_real(acc)) severity error;
    done <= true;
    wait;
  end process;
end architecture;
