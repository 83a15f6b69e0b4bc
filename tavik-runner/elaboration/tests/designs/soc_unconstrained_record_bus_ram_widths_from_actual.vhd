library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_req_t is record
    addr : unsigned;
    data : std_logic_vector;
    we   : std_logic;
    en   : std_logic;
  end record;
  type word_array_t is array (natural range <>) of std_logic_vector;
  function idle_like(r : bus_req_t) return bus_req_t;
end package;

package body bus_pkg is
  function idle_like(r : bus_req_t) return bus_req_t is
    variable v : bus_req_t(addr(r.addr'range), data(r.data'range));
  begin
    v.addr := (others => '0');
    v.data := (others => '0');
    v.we := '0';
    v.en := '0';
    return v;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

-- a RAM whose widths come from the request record it is connected to
entity bus_ram is
  port (clk : in std_logic; req : in bus_req_t; rdata : out std_logic_vector);
end entity;

architecture rtl of bus_ram is
  signal mem : word_array_t(0 to 2 ** req.addr'length - 1)(req.data'range) := (others => (others => '0'));
begin
  assert rdata'length = req.data'length report "read and write data widths differ" severity failure;
  process (clk)
  begin
    if rising_edge(clk) and req.en = '1' then
      if req.we = '1' then
        mem(to_integer(req.addr)) <= req.data;
      end if;
      rdata <= mem(to_integer(req.addr));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  subtype req8x16_t is bus_req_t(addr(3 downto 0), data(15 downto 0));
  subtype req2x8_t is bus_req_t(addr(1 downto 0), data(7 downto 0));
  signal clk  : std_logic := '0';
  signal req_a : req8x16_t;
  signal req_b : req2x8_t;
  signal rd_a : std_logic_vector(15 downto 0);
  signal rd_b : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  ram_a : entity work.bus_ram port map (clk, req_a, rd_a);
  ram_b : entity work.bus_ram port map (clk, req_b, rd_b);

  process
    procedure write_a(a : natural; d : std_logic_vector) is
    begin
      req_a <= (addr => to_unsigned(a, 4), data => d, we => '1', en => '1');
      wait until rising_edge(clk);
    end procedure;
  begin
    req_a <= idle_like(req_a);
    req_b <= idle_like(req_b);
    wait until rising_edge(clk);
    for i in 0 to 15 loop
      write_a(i, std_logic_vector(to_unsigned(i * i * 97, 16)));
    end loop;
    for i in 0 to 3 loop
      req_b <= (addr => to_unsigned(i, 2), data => std_logic_vector(to_unsigned(255 - i, 8)), we => '1', en => '1');
      wait until rising_edge(clk);
    end loop;
    req_b.we <= '0';
    req_a.we <= '0';
    for i in 15 downto 12 loop
      req_a.addr <= to_unsigned(i, 4);
      req_b.addr <= to_unsigned(i mod 4, 2);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "a(" & integer'image(i) & ") = " & to_hstring(rd_a) & ", b(" & integer'image(i mod 4) & ") = " & to_hstring(rd_b);
      assert unsigned(rd_a) = (i * i * 97) mod 65536 severity error;
    end loop;
    report "widths " & integer'image(req_a.addr'length) & "x" & integer'image(req_a.data'length) & " and "
      & integer'image(req_b.addr'length) & "x" & integer'image(req_b.data'length);
    done <= true;
    std.env.finish;
  end process;
end architecture;
