-- A guarded assignment reads an element at an index that lies outside the array while the guard is false:
-- the index is evaluated only when the guard holds, and the assignment wakes on any element of the array.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type mem_t is array (0 to 3) of std_logic;
  signal mem : mem_t := "1010";
  signal idx : integer := 7;
  signal addr : unsigned(2 downto 0) := "111";
  signal en : boolean := false;
  signal q, b : std_logic;
  signal bb : std_logic bus := 'Z';
begin
  blk: block (en) begin
    q <= guarded mem(idx);
    b <= guarded mem(to_integer(addr)) when addr < 4 else 'X';
    bb <= guarded mem(to_integer(addr));
  end block;
  process begin
    wait for 1 ns;
    idx <= 2;
    addr <= "001";
    wait for 1 ns;
    en <= true;
    wait for 1 ns;
    report "q=" & std_logic'image(q) & " b=" & std_logic'image(b) & " bb=" & std_logic'image(bb);
    mem(2) <= '0';
    mem(1) <= 'H';
    wait for 1 ns;
    report "q=" & std_logic'image(q) & " b=" & std_logic'image(b) & " bb=" & std_logic'image(bb);
    en <= false;
    wait for 1 ns;
    idx <= 9;
    addr <= "110";
    wait for 1 ns;
    report "q=" & std_logic'image(q) & " b=" & std_logic'image(b) & " bb=" & std_logic'image(bb);
    wait;
  end process;
end;
