-- Procedures nested in procedures, two and three levels deep, using the parameters and locals of the
-- procedures around them, the variables of the process around them, and calling procedures declared at
-- each level out; signal parameters of the outer procedure driven and waited on from the nested one.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal bus_data : std_logic_vector(7 downto 0) := (others => '0');
  signal strobe : std_logic := '0';
  signal done : boolean := false;

  procedure accumulate(n : in natural; total : inout integer) is
    variable local_sum : integer := 0;
    constant BASE : integer := 100;
    procedure middle(k : natural) is
      variable scaled : integer;
      procedure inner(step : integer) is
      begin
        local_sum := local_sum + step;
        scaled := scaled + k;
        total := total + BASE + n;
      end procedure;
    begin
      scaled := k * 10;
      inner(k);
      inner(1);
      report "middle k=" & integer'image(k) & " scaled=" & integer'image(scaled);
    end procedure;
  begin
    for i in 1 to n loop
      middle(i);
    end loop;
    report "accumulate local_sum=" & integer'image(local_sum) & " total=" & integer'image(total);
  end procedure;

  procedure send_bytes(constant bytes : in natural; signal clock : in std_logic;
                       signal data : out std_logic_vector(7 downto 0); signal stb : out std_logic) is
    variable sent : natural := 0;
    procedure one(v : natural) is
    begin
      data <= std_logic_vector(to_unsigned(v, 8));
      stb <= '1';
      wait until rising_edge(clock);
      stb <= '0';
      sent := sent + 1;
    end procedure;
  begin
    for i in 1 to bytes loop
      one(i * 16 + sent);
    end loop;
    report "sent " & integer'image(sent);
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  process
    variable t : integer := 5;
    variable trace : integer := 0;
    procedure log(code : integer) is
    begin
      trace := trace * 10 + code;
    end procedure;
    procedure level1(a : integer) is
      variable mine : integer := a * 2;
      procedure level2(b : integer) is
        procedure level3 is
        begin
          -- the process, level1 and level2 seen from three frames down
          log(3);
          t := t + a + b + mine;
        end procedure;
      begin
        log(2);
        level3;
        mine := mine + b;
      end procedure;
      procedure sibling is begin log(9); level2(1); end procedure;
    begin
      log(1);
      level2(a);
      sibling;
      report "level1 a=" & integer'image(a) & " mine=" & integer'image(mine);
    end procedure;
  begin
    accumulate(2, t);
    report "t=" & integer'image(t);
    level1(4);
    report "t=" & integer'image(t) & " trace=" & integer'image(trace);
    send_bytes(3, clk, bus_data, strobe);
    wait until rising_edge(clk);
    done <= true;
    wait;
  end process;

  process (clk) begin
    if rising_edge(clk) and strobe = '1' then report "byte " & to_hstring(bus_data); end if;
  end process;
end;
