library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity parity_gen is
  port (d : in std_logic_vector(7 downto 0); p : out std_logic);
end entity;
architecture rtl of parity_gen is
begin
  p <= xor d;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity parity_chk is
  port (d : in std_logic_vector(7 downto 0); p : in std_logic; err : out std_logic);
end entity;
architecture rtl of parity_chk is
begin
  err <= (xor d) xor p;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal link : std_logic_vector(7 downto 0);
  signal par, err : std_logic;
  signal err_count : natural := 0;
begin
  link <= data;
  gen : entity work.parity_gen port map (d => data, p => par);
  chk : entity work.parity_chk port map (d => link, p => par, err => err);

  count : process (err)
  begin
    if rising_edge(err) then
      err_count <= err_count + 1;
      report "parity error seen at " & time'image(now) & " link=" & to_hstring(link);
    end if;
  end process;

  stim : process
  begin
    for i in 0 to 3 loop
      data <= std_logic_vector(to_unsigned(i * 37, 8));
      wait for 10 ns;
      assert err = '0' report "false error" severity error;
    end loop;
    -- inject a single-bit fault on the link
    link(3) <= force not link(3);
    wait for 10 ns;
    report "forced bit: link=" & to_hstring(link) & " data=" & to_hstring(data) & " err=" & std_logic'image(err);
    data <= x"F0";
    wait for 10 ns;
    report "data changed under force: link=" & to_hstring(link) & " err=" & std_logic'image(err);
    link(3) <= release;
    wait for 10 ns;
    report "released: link=" & to_hstring(link) & " err=" & std_logic'image(err);
    -- force the parity line itself
    par <= force '1';
    data <= x"03";
    wait for 10 ns;
    report "par forced: err=" & std_logic'image(err) & " par=" & std_logic'image(par);
    par <= force '0';
    wait for 10 ns;
    report "par forced 0: err=" & std_logic'image(err);
    par <= release;
    wait for 10 ns;
    report "par released: par=" & std_logic'image(par) & " err=" & std_logic'image(err);
    -- force a whole vector
    link <= force x"FF";
    data <= x"01";
    wait for 10 ns;
    report "vector forced: err=" & std_logic'image(err);
    link <= release;
    wait for 10 ns;
    assert err_count = 3 report "expected 3 errors, saw " & integer'image(err_count) severity error;
    report "errors injected and seen: " & integer'image(err_count);
    wait;
  end process;
end architecture;
