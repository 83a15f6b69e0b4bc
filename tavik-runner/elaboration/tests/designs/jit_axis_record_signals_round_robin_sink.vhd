library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type axis_t is record
    tvalid : std_logic;
    tdata : std_logic_vector(15 downto 0);
    tlast : std_logic;
    tuser : unsigned(3 downto 0);
  end record;
  constant AXIS_IDLE : axis_t := ('0', (others => '0'), '0', (others => '0'));
  type axis_arr is array (0 to 3) of axis_t;
  signal lanes : axis_arr := (others => AXIS_IDLE);
  signal tready : std_logic_vector(0 to 3) := "0000";
  signal clk : std_logic := '0';
  signal stop : boolean := false;
  procedure send(signal s : out axis_t; signal rdy : in std_logic; signal c : in std_logic;
                 d : std_logic_vector(15 downto 0); last : boolean; user : natural) is
  begin
    s.tvalid <= '1';
    s.tdata <= d;
    s.tlast <= '1' when last else '0';
    s.tuser <= to_unsigned(user, 4);
    loop
      wait until rising_edge(c);
      exit when rdy = '1';
    end loop;
    s <= AXIS_IDLE;
  end procedure;
begin
  clk <= not clk after 5 ns when not stop;
  g : for k in 0 to 3 generate
    src : process
      variable d : unsigned(15 downto 0) := to_unsigned(k * 1000, 16);
    begin
      for i in 0 to 24 loop
        d := d + k + 1;
        send(lanes(k), tready(k), clk, std_logic_vector(d), i mod 5 = 4, i mod 16);
      end loop;
      wait;
    end process;
  end generate;
  -- a round-robin sink that takes one beat a cycle
  sink : process (clk)
    variable turn : natural range 0 to 3 := 0;
    variable beats : natural := 0;
    variable sums : unsigned(19 downto 0) := (others => '0');
    variable packets : natural := 0;
  begin
    if rising_edge(clk) then
      tready <= "0000";
      for j in 0 to 3 loop
        if lanes((turn + j) mod 4).tvalid = '1' and tready((turn + j) mod 4) = '0' then
          tready((turn + j) mod 4) <= '1';
          turn := (turn + j + 1) mod 4;
          exit;
        end if;
      end loop;
      for j in 0 to 3 loop
        if lanes(j).tvalid = '1' and tready(j) = '1' then
          beats := beats + 1;
          sums := sums + unsigned(lanes(j).tdata) + lanes(j).tuser;
          if lanes(j).tlast = '1' then packets := packets + 1; end if;
        end if;
      end loop;
      if beats = 100 then
        report "beats=" & integer'image(beats) & " packets=" & integer'image(packets) & " sums=" & to_hstring(sums) & " at " & time'image(now);
        stop <= true;
      end if;
    end if;
  end process;
  mon : process (lanes(2))
  begin
    if lanes(2).tlast'event and lanes(2).tlast = '1' then
      report "lane 2 last, data " & to_hstring(lanes(2).tdata) & " was " & to_hstring(lanes(2).tdata'last_value);
    end if;
  end process;
end;
