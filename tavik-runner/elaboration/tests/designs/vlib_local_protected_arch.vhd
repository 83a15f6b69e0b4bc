library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity monitor is
  generic (name : string; threshold : natural := 3);
  port (clk : in std_logic; d : in std_logic_vector(3 downto 0));
end entity;

architecture a of monitor is
  signal edges : natural := 0;

  type stats_t is record
    ones, zeros : natural;
    last : std_logic_vector(3 downto 0);
  end record;

  type tracker_t is protected
    procedure sample;
    procedure get(variable s : out stats_t);
    impure function summary return string;
  end protected;

  type tracker_t is protected body
    variable st : stats_t := (0, 0, "0000");
    variable hist : line;
    variable was_below : boolean;
    procedure count_bits(v : std_logic_vector) is
    begin
      for i in v'range loop
        if v(i) = '1' then st.ones := st.ones + 1; else st.zeros := st.zeros + 1; end if;
      end loop;
    end procedure;
    procedure sample is
    begin
      was_below := st.ones <= threshold * 2;
      count_bits(d);
      st.last := d;
      if hist = null then
        hist := new string'(to_hstring(d));
      else
        write(hist, "," & to_hstring(d));
      end if;
      if was_below and st.ones > threshold * 2 then
        report name & " crossed threshold at edge " & integer'image(edges);
      end if;
    end procedure;
    procedure get(variable s : out stats_t) is
    begin
      s := st;
    end procedure;
    impure function summary return string is
    begin
      return name & " ones=" & integer'image(st.ones) & " zeros=" & integer'image(st.zeros) & " last=" & to_string(st.last) & " hist=" & hist.all;
    end function;
  end protected body;

  shared variable trk : tracker_t;
begin
  edges <= edges + 1 when rising_edge(clk);

  process (clk)
  begin
    if falling_edge(clk) then
      trk.sample;
    end if;
  end process;

  process
    variable s : stats_t;
    variable l : line;
  begin
    wait for 100 ns + threshold * 1 ns;
    trk.get(s);
    report name & " stats: " & integer'image(s.ones) & "/" & integer'image(s.zeros);
    write(l, trk.summary);
    writeline(output, l);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal cnt : unsigned(3 downto 0) := x"0";
  signal nb : std_logic_vector(3 downto 0);
begin
  clk <= not clk after 5 ns when now < 80 ns;
  cnt <= cnt + 3 when rising_edge(clk);
  nb <= not std_logic_vector(cnt);
  m1 : entity work.monitor generic map ("m1") port map (clk, std_logic_vector(cnt));
  m2 : entity work.monitor generic map (name => "m2", threshold => 7) port map (clk => clk, d => nb);
end architecture;
