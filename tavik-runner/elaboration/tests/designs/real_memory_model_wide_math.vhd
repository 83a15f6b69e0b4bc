-- A behavioural memory model and wide arithmetic as test benches use them: a 64K-word RAM held in a
-- process variable, a sparse memory keyed by address pages allocated on demand, 256-bit unsigned
-- arithmetic with numeric_std, recursive functions, and long strings built in loops.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture model of tb is
  function factorial(n : natural) return unsigned is
  begin
    if n <= 1 then
      return to_unsigned(1, 256);
    end if;
    return resize(factorial(n - 1) * to_unsigned(n, 16), 256);
  end function;

  function fib(n : natural) return natural is
  begin
    if n < 2 then
      return n;
    end if;
    return fib(n - 1) + fib(n - 2);
  end function;

  function depth(n : natural) return natural is
  begin
    if n = 0 then
      return 0;
    end if;
    return 1 + depth(n - 1);
  end function;
begin
  process
    type ram_t is array (0 to 65535) of std_logic_vector(31 downto 0);
    variable ram : ram_t := (others => (others => '0'));
    type page_t is array (0 to 255) of integer;
    type page_ptr is access page_t;
    type directory_t is array (0 to 255) of page_ptr;
    variable sparse : directory_t := (others => null);
    variable pages : natural := 0;
    variable checksum : unsigned(31 downto 0) := (others => '0');
    variable big, other : unsigned(255 downto 0);
    variable text : line;
    variable addr : natural;

    procedure sparse_write(a : natural; v : integer) is
    begin
      if sparse(a / 256) = null then
        sparse(a / 256) := new page_t'(others => 0);
        pages := pages + 1;
      end if;
      sparse(a / 256)(a mod 256) := v;
    end procedure;

    impure function sparse_read(a : natural) return integer is
    begin
      if sparse(a / 256) = null then
        return 0;
      end if;
      return sparse(a / 256)(a mod 256);
    end function;
  begin
    for i in ram'range loop
      ram(i) := std_logic_vector(to_unsigned(((i * 20000) mod 65521 + (i * 20503) mod 65521 + 12345) mod 65521, 32));
    end loop;
    for i in 0 to 4095 loop
      addr := (i * 40503) mod 65536;
      checksum := checksum xor unsigned(ram(addr));
    end loop;
    report "ram checksum " & to_hstring(checksum) & " last " & to_hstring(ram(65535));
    for i in 0 to 999 loop
      sparse_write((i * 7919) mod 65536, i);
    end loop;
    report "sparse pages " & integer'image(pages) & " read " & integer'image(sparse_read(7919 * 5 mod 65536))
      & " empty " & integer'image(sparse_read(65535));
    big := factorial(50);
    report "50! = " & to_hstring(big);
    other := shift_left(big, 17) + big / 3;
    report "mixed " & to_hstring(other(255 downto 192)) & " mod " & integer'image(to_integer(big mod 1000003));
    report "fib(20) " & integer'image(fib(20)) & " depth " & integer'image(depth(5000));
    for i in 1 to 2000 loop
      write(text, character'val(character'pos('a') + i mod 26));
    end loop;
    report "long string " & integer'image(text'length) & " " & text(1 to 30) & "..." & text(1971 to 2000);
    wait;
  end process;
end architecture;
