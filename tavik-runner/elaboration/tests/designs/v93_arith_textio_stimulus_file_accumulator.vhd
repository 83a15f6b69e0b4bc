library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity acc is
  generic (W : integer := 8);
  port (clk, rst : in std_logic;
        d : in std_logic_vector(W-1 downto 0);
        q : out std_logic_vector(W-1 downto 0));
end acc;

architecture rtl of acc is
  signal r : std_logic_vector(W-1 downto 0);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if rst = '1' then
        r <= (others => '0');
      else
        r <= r + d;
      end if;
    end if;
  end process;
  q <= r after 1 ns;
end rtl;

entity tb is
end tb;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;

architecture test of tb is
  type state_t is (idle, loading, running, done);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal d, q : std_logic_vector(7 downto 0) := (others => '0');
  signal st : state_t := idle;
  shared variable errors : integer := 0;
  component acc
    generic (W : integer := 8);
    port (clk, rst : in std_logic;
          d : in std_logic_vector(W-1 downto 0);
          q : out std_logic_vector(W-1 downto 0));
  end component;
begin
  clk <= not clk after 5 ns when st /= done else '0';
  u0 : acc generic map (W => 8) port map (clk => clk, rst => rst, d => d, q => q);

  writer : process
    file f : text;
    variable l : line;
    variable st0 : file_open_status;
  begin
    file_open(st0, f, "stim.txt", write_mode);
    assert st0 = open_ok report "cannot write" severity failure;
    for i in 1 to 6 loop
      write(l, conv_std_logic_vector(i * 7, 8));
      write(l, string'(" "));
      hwrite(l, conv_std_logic_vector(i * 13, 8));
      writeline(f, l);
    end loop;
    file_close(f);
    wait;
  end process;

  stim : process
    file f : text;
    variable l, o : line;
    variable v, h : std_logic_vector(7 downto 0);
    variable fs : file_open_status;
    variable sum : integer := 0;
    variable good : boolean;
  begin
    wait for 1 ns;
    file_open(fs, f, "no_such_dir/x.txt", read_mode);
    write(o, string'("missing: ") & file_open_status'image(fs));
    writeline(output, o);
    file_open(fs, f, "stim.txt", read_mode);
    write(o, string'("stim: ") & file_open_status'image(fs));
    writeline(output, o);
    st <= loading;
    wait until rising_edge(clk);
    rst <= '0';
    st <= running;
    while not endfile(f) loop
      readline(f, l);
      read(l, v, good);
      assert good report "bad bin" severity error;
      hread(l, h);
      d <= v;
      sum := sum + conv_integer(v);
      wait until rising_edge(clk);
      write(o, now);
      write(o, string'(" v="));
      write(o, v);
      write(o, string'(" h="));
      hwrite(o, h);
      write(o, string'(" q="));
      write(o, conv_integer(q));
      write(o, string'(" st=") & state_t'image(st));
      writeline(output, o);
    end loop;
    file_close(f);
    d <= (others => '0');
    wait until rising_edge(clk);
    wait for 2 ns;
    if conv_integer(q) /= sum then
      errors := errors + 1;
    end if;
    write(o, string'("sum=") & integer'image(sum) & " q=" & integer'image(conv_integer(q)));
    writeline(output, o);
    write(o, string'("ext/sxt: "));
    write(o, ext("101", 6));
    write(o, string'(" "));
    write(o, sxt("101", 6));
    write(o, string'(" "));
    write(o, conv_integer(signed'("1011")));
    write(o, string'(" "));
    write(o, conv_integer(unsigned'("1011")));
    writeline(output, o);
    st <= done;
    assert errors = 0 report "errors: " & integer'image(errors) severity failure;
    report "done at " & time'image(now);
    wait;
  end process;
end test;
