library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (N : natural := 300; EVERY : positive := 100);
end entity;

architecture sim of tb is
  type op_t is (op_read, op_write, op_burst, op_nop);
  signal clk : std_logic := '0';
  signal addr : std_logic_vector(15 downto 0) := (others => '0');
  signal data : std_logic_vector(31 downto 0) := (others => '0');
  signal op : op_t := op_nop;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  driver : process
  begin
    for i in 0 to N - 1 loop
      wait until rising_edge(clk);
      addr <= std_logic_vector(to_unsigned((i * 13) mod 65536, 16));
      data <= std_logic_vector(to_unsigned((i mod 4096) * 104729 mod 1048576, 32));
      op <= op_t'val(i mod 4);
    end loop;
    wait until rising_edge(clk);
    done <= true;
    wait;
  end process;

  monitor : process
    variable l : line;
    variable cnt, chars : natural := 0;
    variable r : real;
  begin
    for i in 0 to N - 1 loop
      wait until falling_edge(clk);
      r := real(to_integer(unsigned(addr))) / 8.0;
      write(l, string'("["));
      write(l, now, right, 12, ns);
      write(l, string'("] #") & integer'image(cnt) & " " & op_t'image(op));
      write(l, " addr=0x" & to_hstring(addr) & " data=" & to_hstring(data));
      write(l, string'(" bits="));
      write(l, data(7 downto 0));
      write(l, " dec=" & to_string(to_integer(unsigned(data(15 downto 0)))));
      write(l, string'(" ratio="));
      write(l, r, right, 10, 3);
      write(l, " ok=" & boolean'image(data(0) = '1'), left, 10);
      chars := (chars + l'length) mod 1000000007;
      if cnt mod EVERY = 0 then
        writeline(output, l);
      else
        deallocate(l);
      end if;
      cnt := cnt + 1;
    end loop;
    write(l, "lines " & integer'image(cnt) & " chars " & integer'image(chars));
    writeline(output, l);
    wait;
  end process;
end architecture;
