library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  type rec is record a : std_logic; b : std_logic_vector(3 downto 0); end record;
  signal r : rec := ('0', "0000");
  signal v : std_logic_vector(7 downto 0) := (others => '0');
  signal clk : std_logic := '0';
  procedure drive(signal o : out std_logic_vector; x : std_logic_vector) is begin o <= x; end procedure;
  procedure drive1(signal o : out std_logic; x : std_logic) is begin o <= x; end procedure;
  procedure outer(signal o : out std_logic_vector; signal p : out std_logic) is
  begin
    drive(o, "1010"); drive1(p, '1');
  end procedure;
  procedure pulse(signal c : out std_logic; signal w : in std_logic) is
  begin
    c <= '1'; wait on w for 2 ns; c <= '0';
  end procedure;
begin
  process begin
    drive(v(3 downto 0), "0110");
    drive1(v(7), '1');
    outer(r.b, r.a);
    wait for 1 ns;
    report to_string(v) & " " & to_string(r.b) & " " & std_logic'image(r.a);
    outer(v(7 downto 4), v(0));
    wait for 1 ns;
    report to_string(v);
    pulse(clk, v(1));
    report "clk " & std_logic'image(clk) & " " & time'image(now);
    wait;
  end process;
  drive(o => v(6 downto 5), x => "11") ;
end architecture;
