-- Reads from a line that is null, as after DEALLOCATE or before the first READLINE: with GOOD every READ
-- reports failure and leaves the line null; without GOOD it is an error that ends the run. A directory is
-- no file to read or write: FILE_OPEN gives NAME_ERROR for it in every mode.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity tb;

architecture test of tb is
begin
  process
    variable l : line;
    variable i : integer;
    variable r : real;
    variable t : time;
    variable b : bit;
    variable bo : boolean;
    variable c : character;
    variable s : string(1 to 2);
    variable bv : bit_vector(3 downto 0);
    variable v : std_logic_vector(3 downto 0);
    variable n : natural;
    variable good : boolean;
    variable bad : natural := 0;
    variable out_line : line;
    file f : text;
    variable status : file_open_status;
  begin
    l := new string'("12");
    deallocate(l);
    assert l = null report "DEALLOCATE leaves the pointer null" severity failure;
    read(l, i, good);
    if good then bad := bad + 1; end if;
    read(l, r, good);
    if good then bad := bad + 1; end if;
    read(l, t, good);
    if good then bad := bad + 1; end if;
    read(l, b, good);
    if good then bad := bad + 1; end if;
    read(l, bo, good);
    if good then bad := bad + 1; end if;
    read(l, c, good);
    if good then bad := bad + 1; end if;
    read(l, s, good);
    if good then bad := bad + 1; end if;
    read(l, bv, good);
    if good then bad := bad + 1; end if;
    hread(l, bv, good);
    if good then bad := bad + 1; end if;
    oread(l, bv, good);
    if good then bad := bad + 1; end if;
    read(l, v, good);
    if good then bad := bad + 1; end if;
    hread(l, v, good);
    if good then bad := bad + 1; end if;
    s := "**";
    sread(l, s, n);
    if n /= 0 or s /= "**" then bad := bad + 1; end if;
    assert l = null report "a failed read keeps the line null" severity failure;
    write(out_line, string'("reads from a null line that succeeded: "));
    write(out_line, bad);
    writeline(output, out_line);


    for kind in file_open_kind loop
      file_open(status, f, ".", kind);
      write(out_line, string'("directory opened in "));
      write(out_line, file_open_kind'image(kind));
      write(out_line, string'(": "));
      write(out_line, file_open_status'image(status));
      writeline(output, out_line);
      if status = open_ok then
        file_close(f);
      end if;
    end loop;
    read(l, i);
    report "not reached";
    wait;
  end process;
end architecture test;
