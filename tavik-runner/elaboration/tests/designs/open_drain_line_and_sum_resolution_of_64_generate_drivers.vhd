library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  constant N : positive := 64;
  signal line : std_logic;
  signal sel : integer := -1;
  type nat_vec is array (natural range <>) of natural;
  function count_ones(v : nat_vec) return natural is
    variable c : natural := 0;
  begin
    for i in v'range loop c := c + v(i); end loop;
    return c;
  end;
  signal votes : count_ones natural;
  signal acc : unsigned(7 downto 0);
begin
  g: for i in 0 to N - 1 generate
    line <= '0' when sel = i else 'Z';
    votes <= 1 when sel >= i else 0;
  end generate;
  line <= 'H';
  acc <= to_unsigned(votes, 8) + unsigned'("0000000" & line);
  process begin
    for k in -1 to N + 1 loop
      sel <= k;
      wait for 1 ns;
      if k mod 16 = 0 or k < 1 or k > N - 2 then
        report "k=" & integer'image(k) & " line=" & std_logic'image(line) & " votes=" & integer'image(votes) & " acc=" & to_string(acc);
      end if;
    end loop;
    wait;
  end process;
end;
