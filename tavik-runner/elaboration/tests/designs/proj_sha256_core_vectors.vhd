library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library crypto_lib;
use crypto_lib.sha256_pkg.all;
library crypto_vip;
use crypto_vip.sha_msg_pkg.all;

entity tb is
  generic (LONG_BYTES : natural := 1000);
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;
  signal clk    : std_logic := '0';
  signal rst    : std_logic := '1';
  signal valid, first, ready, done : std_logic := '0';
  signal blk    : block_t := (others => '0');
  signal digest : digest_t;
  signal finished : boolean := false;
begin
  clk <= not clk after PERIOD / 2 when not finished;

  core : entity crypto_lib.sha256_core
    port map (clk => clk, rst => rst, valid => valid, first => first, blk => blk, ready => ready, done => done,
              digest => digest);

  process
    variable errors : natural := 0;
    variable misses : natural := 0;
    variable t0     : time;

    procedure hash(name : string; msg : string; want : digest_t) is
      constant blocks : block_array_t := pad(msg);
    begin
      t0 := now;
      for b in blocks'range loop
        if ready /= '1' then
          wait until ready = '1';
          wait until rising_edge(clk);
        end if;
        blk   <= blocks(b);
        first <= '1' when b = 0 else '0';
        valid <= '1';
        wait until rising_edge(clk);
        valid <= '0';
        wait until rising_edge(clk) and done = '1';
      end loop;
      wait for 0 ns;
      if digest /= want then
        errors := errors + 1;
        report name & ": " & to_hstring(digest) & ", expected " & to_hstring(want) severity error;
      else
        report name & " (" & integer'image(msg'length) & " bytes, " & integer'image(blocks'length)
          & " blocks, " & integer'image((now - t0) / PERIOD) & " cycles): " & to_hstring(digest);
      end if;
    end procedure;
  begin
    for i in K'range loop
      if cube_root_constant(i) /= K(i) then
        misses := misses + 1;
        report "K(" & integer'image(i) & ") = " & to_hstring(K(i)) & ", from the cube root of "
          & integer'image(nth_prime(i)) & ": " & to_hstring(cube_root_constant(i)) severity warning;
      end if;
    end loop;
    report "round constants worked out again: " & integer'image(64 - misses) & " of 64 equal, K(63) from "
      & integer'image(nth_prime(63));
    wait for 3 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    hash("empty", "", x"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    hash("abc", "abc", x"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    hash("448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         x"248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    if LONG_BYTES = 1000 then
      hash("a x 1000", repeat("a", 1000), x"41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
    else
      hash("a x " & integer'image(LONG_BYTES), repeat("a", LONG_BYTES), (others => '0'));
    end if;
    report "errors " & integer'image(errors) & " at " & time'image(now);
    finished <= true;
    wait;
  end process;
end architecture;
