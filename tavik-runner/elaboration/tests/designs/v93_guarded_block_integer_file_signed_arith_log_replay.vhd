library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;
use std.textio.all;

entity tb is
end tb;

architecture a of tb is
  type int_file is file of integer;
  type rec is record
    a : integer;
    b : character;
  end record;
  signal clk : std_logic := '0';
  signal d : std_logic_vector(7 downto 0);
  signal q : std_logic_vector(7 downto 0) := (others => '0');
  signal stop_clk : boolean := false;
begin
  clk <= '0' when stop_clk else not clk after 4 ns;

  b1 : block (clk'event and clk = '1')
  begin
    q <= guarded d - 1;
  end block;

  process
    file fo : int_file open write_mode is "ints.bin";
    variable k : integer;
  begin
    for i in -3 to 3 loop
      write(fo, i * i * i);
    end loop;
    file_close(fo);
    wait;
  end process;

  process
    file fi : int_file;
    file tx : text open write_mode is "log.txt";
    variable k : integer;
    variable l : line;
    variable total : integer := 0;
  begin
    wait for 1 ns;
    file_open(fi, "ints.bin", read_mode);
    while not endfile(fi) loop
      read(fi, k);
      total := total + abs k;
      d <= conv_std_logic_vector(k, 8);
      wait until clk = '1';
      write(l, now, left, 9);
      write(l, conv_integer(q), right, 5);
      write(l, conv_integer(d), right, 5);
      writeline(tx, l);
    end loop;
    file_close(fi);
    file_close(tx);
    d <= "0000X000";
    wait until clk = '1';
    wait for 1 ns;
    report "q after X: " & std_logic'image(q(3)) & std_logic'image(q(0));
    d <= "11111111";
    wait until clk = '1';
    stop_clk <= true;
    report "total " & integer'image(total);
    wait;
  end process;

  process
    file tx : text;
    variable l : line;
    variable fs : file_open_status;
  begin
    wait until stop_clk;
    file_open(fs, tx, "log.txt", read_mode);
    while not endfile(tx) loop
      readline(tx, l);
      writeline(output, l);
    end loop;
    wait;
  end process;
end a;
