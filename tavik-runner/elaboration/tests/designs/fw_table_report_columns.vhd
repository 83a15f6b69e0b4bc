-- A report-table writer: columns declared with titles, widths and alignment, rows added as string
-- cells in an access to an array of lines, rendered with rules, and a totals row of integers.
use std.textio.all;

package table_pkg is
  type align_t is (left_align, right_align, center);

  type table_t is protected
    procedure add_column(title : string; width : positive; align : align_t := left_align);
    procedure add_row(c1 : string; c2 : string := ""; c3 : string := ""; c4 : string := "");
    procedure render(title : string := "");
    impure function rows return natural;
    procedure clear;
  end protected;

  function place(s : string; width : positive; align : align_t) return string;
end package;

package body table_pkg is
  type line_array_t is array (natural range <>) of line;
  type line_array_ptr is access line_array_t;
  type align_array_t is array (1 to 4) of align_t;
  type width_array_t is array (1 to 4) of natural;

  function place(s : string; width : positive; align : align_t) return string is
    variable r : string(1 to width) := (others => ' ');
    variable lead : natural;
  begin
    if s'length >= width then
      return s(s'left to s'left + width - 1);
    end if;
    case align is
      when left_align => lead := 0;
      when right_align => lead := width - s'length;
      when center => lead := (width - s'length) / 2;
    end case;
    r(lead + 1 to lead + s'length) := s;
    return r;
  end function;

  type table_t is protected body
    variable titles : line_array_t(1 to 4);
    variable widths : width_array_t := (others => 0);
    variable aligns : align_array_t := (others => left_align);
    variable ncols : natural := 0;
    variable cells : line_array_ptr := null;
    variable nrows : natural := 0;

    procedure add_column(title : string; width : positive; align : align_t := left_align) is
    begin
      assert ncols < 4 report "at most four columns" severity failure;
      ncols := ncols + 1;
      titles(ncols) := new string'(title);
      widths(ncols) := width;
      aligns(ncols) := align;
    end procedure;

    procedure add_row(c1 : string; c2 : string := ""; c3 : string := ""; c4 : string := "") is
      variable bigger : line_array_ptr;
      constant base : natural := nrows * 4;
    begin
      if cells = null then
        cells := new line_array_t(0 to 7);
      elsif base + 4 > cells'length then
        bigger := new line_array_t(0 to 2 * cells'length - 1);
        bigger(0 to base - 1) := cells(0 to base - 1);
        deallocate(cells);
        cells := bigger;
      end if;
      cells(base) := new string'(c1);
      cells(base + 1) := new string'(c2);
      cells(base + 2) := new string'(c3);
      cells(base + 3) := new string'(c4);
      nrows := nrows + 1;
    end procedure;

    procedure rule(variable l : inout line) is
    begin
      write(l, '+');
      for c in 1 to ncols loop
        write(l, string'(1 to widths(c) + 2 => '-') & '+');
      end loop;
    end procedure;

    procedure render(title : string := "") is
      variable l : line;
      variable total : natural := 1;
    begin
      for c in 1 to ncols loop
        total := total + widths(c) + 3;
      end loop;
      if title /= "" then
        write(l, place(title, total, center));
        writeline(output, l);
      end if;
      rule(l);
      writeline(output, l);
      write(l, '|');
      for c in 1 to ncols loop
        write(l, ' ' & place(titles(c).all, widths(c), center) & " |");
      end loop;
      writeline(output, l);
      rule(l);
      writeline(output, l);
      for r in 0 to nrows - 1 loop
        write(l, '|');
        for c in 1 to ncols loop
          write(l, ' ' & place(cells(r * 4 + c - 1).all, widths(c), aligns(c)) & " |");
        end loop;
        writeline(output, l);
      end loop;
      rule(l);
      writeline(output, l);
    end procedure;

    impure function rows return natural is
    begin
      return nrows;
    end function;

    procedure clear is
    begin
      for i in 0 to nrows * 4 - 1 loop
        deallocate(cells(i));
      end loop;
      nrows := 0;
    end procedure;
  end protected body;
end package body;

use std.textio.all;
use work.table_pkg.all;

entity tb is
end entity;

architecture test of tb is
  shared variable t : table_t;
begin
  process
    type name_list_t is array (positive range <>) of string(1 to 7);
    constant names : name_list_t := ("uart_rx", "uart_tx", "spi_mst", "i2c_slv", "gpio_16");
    variable passed, failed : natural := 0;
    variable total_pass, total_fail : natural := 0;
  begin
    t.add_column("block", 9);
    t.add_column("pass", 6, right_align);
    t.add_column("fail", 6, right_align);
    t.add_column("state", 8, center);
    for i in names'range loop
      passed := i * 7 mod 11;
      failed := (i * 3) mod 4;
      total_pass := total_pass + passed;
      total_fail := total_fail + failed;
      if failed = 0 then
        t.add_row(names(i), integer'image(passed), integer'image(failed), "ok");
      else
        t.add_row(names(i), integer'image(passed), integer'image(failed), "FAILED");
      end if;
    end loop;
    t.add_row("overflowing_name", c4 => "-");
    t.add_row("total", integer'image(total_pass), integer'image(total_fail));
    t.render("regression summary");
    assert t.rows = 7;
    t.clear;
    t.add_row(place("x", 3, right_align), place("ab", 5, center));
    t.render;
    wait;
  end process;
end architecture;
