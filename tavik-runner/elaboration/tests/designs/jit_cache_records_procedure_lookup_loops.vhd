library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type entry_t is record
    valid : boolean;
    tag : unsigned(11 downto 0);
    data : std_logic_vector(31 downto 0);
    age : natural;
  end record;
  type cache_t is array (0 to 15) of entry_t;
  constant EMPTY : entry_t := (false, (others => '0'), (others => '0'), 0);
  signal clk : std_logic := '0';
  signal stop : boolean := false;
  procedure lookup(c : inout cache_t; tag : unsigned(11 downto 0); hit : out boolean; data : out std_logic_vector(31 downto 0)) is
    variable oldest : natural := 0;
  begin
    hit := false;
    for i in c'range loop
      c(i).age := c(i).age + 1;
    end loop;
    for i in c'range loop
      if c(i).valid and c(i).tag = tag then
        hit := true;
        data := c(i).data;
        c(i).age := 0;
        return;
      end if;
    end loop;
    for i in c'range loop
      if not c(i).valid then oldest := i; exit; end if;
      if c(i).age > c(oldest).age then oldest := i; end if;
    end loop;
    c(oldest) := (true, tag, std_logic_vector(resize(tag * 3, 32)), 0);
    data := c(oldest).data;
  end procedure;
begin
  clk <= not clk after 5 ns when not stop;
  process
    variable cache : cache_t := (others => EMPTY);
    variable hit : boolean;
    variable d : std_logic_vector(31 downto 0);
    variable hits, misses : natural := 0;
    variable t : unsigned(11 downto 0) := x"001";
    variable sum : unsigned(31 downto 0) := (others => '0');
  begin
    for i in 0 to 999 loop
      wait until rising_edge(clk);
      t := (t(10 downto 0) & (t(11) xor t(5))) ;
      lookup(cache, t and x"01F", hit, d);
      if hit then hits := hits + 1; else misses := misses + 1; end if;
      sum := sum + unsigned(d);
    end loop;
    report "hits=" & integer'image(hits) & " misses=" & integer'image(misses) & " sum=" & to_hstring(sum);
    for i in cache'range loop
      report integer'image(i) & " " & boolean'image(cache(i).valid) & " " & to_hstring(cache(i).tag) & " " & integer'image(cache(i).age);
    end loop;
    stop <= true;
    wait;
  end process;
end;
